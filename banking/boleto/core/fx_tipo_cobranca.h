/*
 * Numbers the collection types from 0 and declares the lookups between a type, its name and the
 * name of its layout class. The number serves as an index in memory, while the name is the form
 * that is stored. A new type therefore needs its enumerator, its table row at the same place and a
 * higher count, all changed together.
 */
#pragma once

#include <QString>
#include <optional>

namespace banking {

// Collection types; each selects one layout class. The order is stored nowhere (the
// configuration keeps the enumerator's name), but the layouts rely on the names.
enum TFxTipoCobranca : int {
    // The values are implied by position, so an enumerator put in the middle renumbers those after
    // it, and the numbers noted beside them no longer hold.
    cobNenhum,                   // 0
    cobBancoDoBrasil,            // 1
    cobSantander,                // 2
    cobCaixaEconomica,           // 3
    cobCaixaSicob,               // 4
    cobBradesco,                 // 5
    cobItau,                     // 6
    cobBancoMercantil,           // 7
    // The spelling is part of the stored form: correcting a name here and in the table would make
    // configurations already saved with the old one read as unknown.
    cobSicred,                   // 8
    cobBancoob,                  // 9
    cobBanrisul,                 // 10
    cobBanestes,                 // 11
    cobHSBC,                     // 12
    cobBancoDoNordeste,          // 13
    cobBRB,                      // 14
    cobBicBanco,                 // 15
    cobBradescoSICOOB,           // 16
    cobBancoSafra,               // 17
    cobSafraBradesco,            // 18
    // Selects the same layout class as cobBancoAilos (59), yet stays a separate type with its own
    // stored name.
    cobBancoCECRED,              // 19
    cobBancoDaAmazonia,          // 20
    cobBancoDoBrasilSICOOB,      // 21
    cobUniprime,                 // 22
    cobUnicredRS,                // 23
    cobBanese,                   // 24
    cobCrediSIS,                 // 25
    cobUnicredES,                // 26
    cobBancoCresolSCRS,          // 27
    cobCitiBank,                 // 28
    cobBancoABCBrasil,           // 29
    cobDaycoval,                 // 30
    // Shares its layout class, TFxBancoSisprime, with cobBancoSisprime (58).
    cobUniprimeNortePR,          // 31
    cobBancoPine,                // 32
    cobBancoPineBradesco,        // 33
    cobUnicredSC,                // 34
    cobBancoAlfa,                // 35
    // This type and the next select the same class as cobBancoDoBrasil, so code that must tell
    // them apart has to look at the type, not the class.
    cobBancoDoBrasilAPI,         // 36
    cobBancoDoBrasilWS,          // 37
    cobBancoCresol,              // 38
    cobMoneyPlus,                // 39
    cobBancoC6,                  // 40
    cobBancoRendimento,          // 41
    cobBancoInter,               // 42
    cobBancoSofisaSantander,     // 43
    cobBS2,                      // 44
    cobPenseBankAPI,             // 45
    cobBTGPactual,               // 46
    cobBancoOriginal,            // 47
    cobBancoVotorantim,          // 48
    cobBancoPefisa,              // 49
    cobBancoFibra,               // 50
    cobBancoSofisaItau,          // 51
    cobBancoIndustrialBrasil,    // 52
    cobBancoAthenaBradesco,      // 53
    cobBancoQITechSCD,           // 54
    cobBancoUY3,                 // 55
    cobBancoBocomBBM,            // 56
    cobBancoSicoob,              // 57
    cobBancoSisprime,            // 58
    cobBancoAilos,               // 59
    cobBancoCora,                // 60
    cobBancoSulcredi,            // 61
    cobBancoCredisan,            // 62
    cobBancoSofisa,              // 63
    cobBancoVortx,               // 64
    cobBancoAsaas,               // 65
    cobBancoMultiplicaBradesco,  // 66
    cobBancoPetraBradesco,       // 67
    // Maps to TFxBancoClass, the same class name as cobNenhum.
    cobBancoSisprimeAPI,         // 68
};

// One more than the last value (68 + 1). It sizes the name table and is the upper bound of the
// range checks, so a type added without raising it would be answered as outside the enumeration.
inline constexpr int kQuantidadeTiposCobranca = 69;

// The enumerator's name ("cobBradesco"); empty outside the enumeration.
QString NomeTipoCobranca(TFxTipoCobranca tipo);
// The layout class the type selects ("TFxBancoBradesco").
QString ClasseLayoutTipoCobranca(TFxTipoCobranca tipo);
// The type of an enumerator name, as stored in the configuration; nullopt when unknown.
std::optional<TFxTipoCobranca> TipoCobrancaPorNome(const QString& nome);

}  // namespace banking
