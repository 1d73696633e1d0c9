/*
 * Maps German trivial names to molecules through a constant table, offered in two ways.
 * TrivialNames hands out the whole table as it is written, and TrivialSmiles looks up one name by
 * its folded form. For the lookup the names are folded once, on the first call, and kept for the
 * rest of the run, while the SMILES texts stay where the table has them. Several names may lead to
 * the same molecule, so the mapping works from name to SMILES and has no single answer in the
 * other direction.
 */
#include "core/names/trivial_names.h"

#include <string>
#include <utility>
#include <vector>

#include "core/names/name_text.h"

namespace molvana::names {

namespace {

// Constitutions as in the usual German school books and the Römpp lexicon;
// where a name stands for several stereoisomers (Glucose, Weinsäure), the
// constitution is the same for all of them.
constexpr TrivialName kTrivialNames[] = {
    // Carboxylic acids
    {"Ameisensaeure", "OC=O"},
    {"Essigsaeure", "CC(=O)O"},
    {"Propionsaeure", "CCC(=O)O"},
    {"Buttersaeure", "CCCC(=O)O"},
    {"Valeriansaeure", "CCCCC(=O)O"},
    {"Capronsaeure", "CCCCCC(=O)O"},
    {"Oenanthsaeure", "CCCCCCC(=O)O"},
    {"Caprylsaeure", "CCCCCCCC(=O)O"},
    {"Caprinsaeure", "CCCCCCCCCC(=O)O"},
    {"Laurinsaeure", "CCCCCCCCCCCC(=O)O"},
    {"Myristinsaeure", "CCCCCCCCCCCCCC(=O)O"},
    {"Palmitinsaeure", "CCCCCCCCCCCCCCCC(=O)O"},
    {"Stearinsaeure", "CCCCCCCCCCCCCCCCCC(=O)O"},
    {"Oelsaeure", "CCCCCCCCC=CCCCCCCCC(=O)O"},
    {"Linolsaeure", "CCCCCC=CCC=CCCCCCCCC(=O)O"},
    {"Acrylsaeure", "C=CC(=O)O"},
    {"Methacrylsaeure", "C=C(C)C(=O)O"},
    {"Crotonsaeure", "CC=CC(=O)O"},
    {"Sorbinsaeure", "CC=CC=CC(=O)O"},
    {"Propiolsaeure", "C#CC(=O)O"},
    {"Oxalsaeure", "OC(=O)C(=O)O"},
    {"Malonsaeure", "OC(=O)CC(=O)O"},
    {"Bernsteinsaeure", "OC(=O)CCC(=O)O"},
    {"Glutarsaeure", "OC(=O)CCCC(=O)O"},
    {"Adipinsaeure", "OC(=O)CCCCC(=O)O"},
    {"Maleinsaeure", "OC(=O)C=CC(=O)O"},
    {"Fumarsaeure", "OC(=O)C=CC(=O)O"},
    {"Acetylendicarbonsaeure", "OC(=O)C#CC(=O)O"},
    {"Milchsaeure", "CC(O)C(=O)O"},
    {"Glycolsaeure", "OCC(=O)O"},
    {"Glyoxylsaeure", "O=CC(=O)O"},
    {"Brenztraubensaeure", "CC(=O)C(=O)O"},
    {"Acetessigsaeure", "CC(=O)CC(=O)O"},
    {"Weinsaeure", "OC(=O)C(O)C(O)C(=O)O"},
    {"Traubensaeure", "OC(=O)C(O)C(O)C(=O)O"},
    {"Aepfelsaeure", "OC(=O)CC(O)C(=O)O"},
    {"Citronensaeure", "OC(=O)CC(O)(CC(=O)O)C(=O)O"},
    {"Zitronensaeure", "OC(=O)CC(O)(CC(=O)O)C(=O)O"},
    {"Zimtsaeure", "OC(=O)C=Cc1ccccc1"},
    {"Mandelsaeure", "OC(=O)C(O)c1ccccc1"},
    {"Phenylbrenztraubensaeure", "OC(=O)C(=O)Cc1ccccc1"},
    {"Salicylsaeure", "OC(=O)c1ccccc1O"},
    {"Acetylsalicylsaeure", "CC(=O)Oc1ccccc1C(=O)O"},
    {"Aspirin", "CC(=O)Oc1ccccc1C(=O)O"},
    {"Phthalsaeure", "OC(=O)c1ccccc1C(=O)O"},
    {"Isophthalsaeure", "OC(=O)c1cccc(C(=O)O)c1"},
    {"Terephthalsaeure", "OC(=O)c1ccc(C(=O)O)cc1"},
    {"Gallussaeure", "OC(=O)c1cc(O)c(O)c(O)c1"},
    {"Peressigsaeure", "CC(=O)OO"},
    {"Peroxyessigsaeure", "CC(=O)OO"},
    {"Peroxyethansaeure", "CC(=O)OO"},
    {"Benzoepersaeure", "OOC(=O)c1ccccc1"},
    {"Peroxybenzoesaeure", "OOC(=O)c1ccccc1"},
    // Acid derivatives
    {"Acetylchlorid", "CC(Cl)=O"},
    {"Acetanhydrid", "CC(=O)OC(C)=O"},
    {"Acetamid", "CC(N)=O"},
    {"Formamid", "NC=O"},
    {"Harnstoff", "NC(N)=O"},
    {"Essigester", "CCOC(C)=O"},
    {"Acetessigester", "CCOC(=O)CC(C)=O"},
    {"Acetonitril", "CC#N"},
    {"Acetonnitril", "CC#N"},
    {"Propionitril", "CCC#N"},
    {"Acrylnitril", "C=CC#N"},
    {"Paracetamol", "CC(=O)Nc1ccc(O)cc1"},
    {"Acetanilid", "CC(=O)Nc1ccccc1"},
    // Aldehydes and ketones
    {"Formaldehyd", "C=O"},
    {"Acetaldehyd", "CC=O"},
    {"Propionaldehyd", "CCC=O"},
    {"Butyraldehyd", "CCCC=O"},
    {"Acrolein", "C=CC=O"},
    {"Crotonaldehyd", "CC=CC=O"},
    {"Zimtaldehyd", "O=CC=Cc1ccccc1"},
    {"Glyoxal", "O=CC=O"},
    {"Aldol", "CC(O)CC=O"},
    {"Acetaldol", "CC(O)CC=O"},
    {"Glycerinaldehyd", "OCC(O)C=O"},
    {"Aceton", "CC(C)=O"},
    {"Diacetyl", "CC(=O)C(C)=O"},
    {"Acetylaceton", "CC(=O)CC(C)=O"},
    {"Dihydroxyaceton", "OCC(=O)CO"},
    {"Bromaceton", "BrCC(C)=O"},
    {"Benzophenon", "O=C(c1ccccc1)c1ccccc1"},
    {"Propiophenon", "CCC(=O)c1ccccc1"},
    {"Benzil", "O=C(c1ccccc1)C(=O)c1ccccc1"},
    {"Benzoin", "OC(c1ccccc1)C(=O)c1ccccc1"},
    // Capillin, from Artemisia capillaris: 1-Phenylhexa-2,4-diin-1-on.
    {"Capillin", "CC#CC#CC(=O)c1ccccc1"},
    {"Vanillin", "O=Cc1ccc(O)c(OC)c1"},
    // Hydroxy compounds
    {"Glycerin", "OCC(O)CO"},
    {"Glycerol", "OCC(O)CO"},
    {"Glykol", "OCCO"},
    {"Glycol", "OCCO"},
    {"Ethylenglykol", "OCCO"},
    {"Ethylenglycol", "OCCO"},
    {"Isopropanol", "CC(C)O"},
    {"Isobutanol", "CC(C)CO"},
    {"tert-Butanol", "CC(C)(C)O"},
    {"Allylalkohol", "C=CCO"},
    {"Sorbit", "OCC(O)C(O)C(O)C(O)CO"},
    {"Brenzcatechin", "Oc1ccccc1O"},
    {"Resorcin", "Oc1cccc(O)c1"},
    {"Hydrochinon", "Oc1ccc(O)cc1"},
    {"Pyrogallol", "Oc1cccc(O)c1O"},
    {"o-Kresol", "Cc1ccccc1O"},
    {"m-Kresol", "Cc1cccc(O)c1"},
    {"p-Kresol", "Cc1ccc(O)cc1"},
    // Sugars, open-chain
    {"Glucose", "OCC(O)C(O)C(O)C(O)C=O"},
    {"Traubenzucker", "OCC(O)C(O)C(O)C(O)C=O"},
    {"Galactose", "OCC(O)C(O)C(O)C(O)C=O"},
    {"Mannose", "OCC(O)C(O)C(O)C(O)C=O"},
    {"Allose", "OCC(O)C(O)C(O)C(O)C=O"},
    {"Fructose", "OCC(O)C(O)C(O)C(=O)CO"},
    {"Fruchtzucker", "OCC(O)C(O)C(O)C(=O)CO"},
    {"Ribose", "OCC(O)C(O)C(O)C=O"},
    {"Erythrose", "OCC(O)C(O)C=O"},
    // Hydrocarbons and their halides
    {"Ethylen", "C=C"},
    {"Propylen", "C=CC"},
    {"Acetylen", "C#C"},
    {"Allen", "C=C=C"},
    {"Isobutan", "CC(C)C"},
    {"Isobuten", "C=C(C)C"},
    {"Isobutylen", "C=C(C)C"},
    {"Isopentan", "CCC(C)C"},
    {"Neopentan", "CC(C)(C)C"},
    {"Isopren", "C=CC(C)=C"},
    {"Cumol", "CC(C)c1ccccc1"},
    {"Biphenyl", "c1ccc(-c2ccccc2)cc1"},
    {"Mesitylen", "Cc1cc(C)cc(C)c1"},
    {"o-Xylol", "Cc1ccccc1C"},
    {"m-Xylol", "Cc1cccc(C)c1"},
    {"p-Xylol", "Cc1ccc(C)cc1"},
    // Ethylenbenzol: an older name of Styrol.
    {"Ethylenbenzol", "C=Cc1ccccc1"},
    {"Chloroform", "ClC(Cl)Cl"},
    {"Bromoform", "BrC(Br)Br"},
    {"Iodoform", "IC(I)I"},
    {"Jodoform", "IC(I)I"},
    {"Tetrachlorkohlenstoff", "ClC(Cl)(Cl)Cl"},
    {"Methylenchlorid", "ClCCl"},
    {"Ethylendichlorid", "ClCCCl"},
    {"Vinylchlorid", "C=CCl"},
    // Nitrogen compounds
    {"Azobenzol", "c1ccc(N=Nc2ccccc2)cc1"},
    {"Ethylendiamin", "NCCN"},
    {"Putrescin", "NCCCCN"},
    {"Cadaverin", "NCCCCCN"},
    {"Hexamethylendiamin", "NCCCCCCN"},
    {"Amphetamin", "CC(N)Cc1ccccc1"},
    // Norephedrin: 2-Amino-1-phenylpropan-1-ol.
    {"Phenylpropanolamin", "CC(N)C(O)c1ccccc1"},
    {"Alpha-Phenethylamin", "CC(N)c1ccccc1"},
    {"Phenethylamin", "NCCc1ccccc1"},
    {"Ethanal-Cyanhydrin", "CC(O)C#N"},
    {"Acetaldehydcyanhydrin", "CC(O)C#N"},
    {"Propanal-Cyanhydrin", "CCC(O)C#N"},
    // Amino acids (the proteinogenic ones the notation's elements allow)
    {"Glycin", "NCC(=O)O"},
    {"Alanin", "CC(N)C(=O)O"},
    {"beta-Alanin", "NCCC(=O)O"},
    {"Valin", "CC(C)C(N)C(=O)O"},
    {"Leucin", "CC(C)CC(N)C(=O)O"},
    {"Isoleucin", "CCC(C)C(N)C(=O)O"},
    {"Serin", "OCC(N)C(=O)O"},
    {"Cystein", "SCC(N)C(=O)O"},
    {"Threonin", "CC(O)C(N)C(=O)O"},
    {"Asparaginsaeure", "OC(=O)CC(N)C(=O)O"},
    {"Asparagin", "NC(=O)CC(N)C(=O)O"},
    {"Glutaminsaeure", "OC(=O)CCC(N)C(=O)O"},
    {"Glutamin", "NC(=O)CCC(N)C(=O)O"},
    {"Lysin", "NCCCCC(N)C(=O)O"},
    {"Arginin", "NC(=N)NCCCC(N)C(=O)O"},
    {"Phenylalanin", "NC(Cc1ccccc1)C(=O)O"},
    {"Tyrosin", "NC(Cc1ccc(O)cc1)C(=O)O"},
    {"Prolin", "OC(=O)C1CCCN1"},
};

}  // namespace

// The span refers to the constant array itself, so it stays valid for the whole run and nothing is
// copied. Entries come in table order, grouped by kind of compound and not alphabetically. Callers
// that go through it must expect repeated SMILES: "Glucose", "Galactose" and "Mannose" carry the
// same text, as do "Maleinsaeure" and "Fumarsaeure". The reverse does not hold for SMILES in
// general, since one molecule can be written in many ways; whether two entries are one compound
// cannot be told from differing texts.
std::span<const TrivialName> TrivialNames() { return kTrivialNames; }

// The argument must already have gone through FoldWord, because it is compared letter for letter
// with the folded table names; a word as the user typed it may miss its entry. For example, the
// folded form of "Aspirin" finds that entry and returns "CC(=O)Oc1ccccc1C(=O)O", the same text
// "Acetylsalicylsaeure" gives. The returned view points to a string literal, not into `folded`, so
// it outlives the argument.
std::optional<std::string_view> TrivialSmiles(std::string_view folded) {
    // A function-local static is built when control first gets here, and the language guarantees a
    // single initialisation even if several threads arrive together. Afterwards the table is only
    // read, so lookups need no lock.
    static const std::vector<std::pair<std::string, std::string_view>> table = [] {
        std::vector<std::pair<std::string, std::string_view>> folds;
        // The folded name is a new string and must be owned by the pair; a view of it would dangle
        // after this statement. The SMILES can remain a view because the literals behind
        // kTrivialNames last as long as the program. Folding the table with the same function as
        // the query keeps both sides in step when the folding rules change.
        for (const TrivialName& entry : kTrivialNames) folds.emplace_back(FoldWord(entry.name), entry.smiles);
        return folds;
    }();
    // The scan runs in table order and stops at the first match, so if two names ever fold to the
    // same word, the earlier entry hides the later one. Order therefore matters when adding names
    // whose folded forms coincide.
    for (const auto& [name, smiles] : table)
        if (name == folded) return smiles;
    // An unknown name is an ordinary outcome and not an error; partial matches and near spellings
    // are not tried, and an empty optional is all the caller learns.
    return std::nullopt;
}

}  // namespace molvana::names
