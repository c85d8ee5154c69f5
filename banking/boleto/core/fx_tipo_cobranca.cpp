/*
 * Turns a collection type into its name or its layout class name, and a name back into its type.
 * One constant table serves all three functions, with the type's number as the row index: the
 * first two index it after a range check, the third searches the names and casts the row found
 * back to the type. The table must therefore keep the order of the enumeration in the header.
 */
#include "banking/boleto/core/fx_tipo_cobranca.h"

#include <array>

namespace banking {

namespace {

struct InfoTipo {
    const char* nome;
    const char* classe;
};

// Row n belongs to the enumerator of value n. A row too many does not compile, but a missing one
// does: the rows after it shift and the last is left with null pointers. Several types share a
// class (cobBancoDoBrasil, its API and its WS all give TFxBancoBrasil), so a class name does not
// lead back to a single type.
constexpr std::array<InfoTipo, kQuantidadeTiposCobranca> kTipos = {{
    {"cobNenhum", "TFxBancoClass"},
    {"cobBancoDoBrasil", "TFxBancoBrasil"},
    {"cobSantander", "TFxBancoSantander"},
    {"cobCaixaEconomica", "TFxCaixaEconomica"},
    {"cobCaixaSicob", "TFxCaixaEconomicaSICOB"},
    {"cobBradesco", "TFxBancoBradesco"},
    {"cobItau", "TFxBancoItau"},
    {"cobBancoMercantil", "TFxBancoMercantil"},
    {"cobSicred", "TFxBancoSicredi"},
    {"cobBancoob", "TFxBancoSicoob"},
    {"cobBanrisul", "TFxBanrisul"},
    {"cobBanestes", "TFxBancoBanestes"},
    {"cobHSBC", "TFxBancoHSBC"},
    {"cobBancoDoNordeste", "TFxBancoNordeste"},
    {"cobBRB", "TFxBancoBRB"},
    {"cobBicBanco", "TFxBancoBic"},
    {"cobBradescoSICOOB", "TFxBancoBradescoSICOOB"},
    {"cobBancoSafra", "TFxBancoSafra"},
    {"cobSafraBradesco", "TFxBancoSafraBradesco"},
    {"cobBancoCECRED", "TFxBancoAilos"},
    {"cobBancoDaAmazonia", "TFxBancoAmazonia"},
    {"cobBancoDoBrasilSICOOB", "TFxBancoBrasilSICOOB"},
    {"cobUniprime", "TFxBancoUniprime"},
    {"cobUnicredRS", "TFxBancoUnicredRS"},
    {"cobBanese", "TFxBancoBanese"},
    {"cobCrediSIS", "TFxBancoCredisis"},
    {"cobUnicredES", "TFxBancoUnicredES"},
    {"cobBancoCresolSCRS", "TFxBancoCresolSCRS"},
    {"cobCitiBank", "TFxBancoCitiBank"},
    {"cobBancoABCBrasil", "TFxBancoABCBrasil"},
    {"cobDaycoval", "TFxBancoDaycoval"},
    {"cobUniprimeNortePR", "TFxBancoSisprime"},
    {"cobBancoPine", "TFxBancoPine"},
    {"cobBancoPineBradesco", "TFxBancoPineBradesco"},
    {"cobUnicredSC", "TFxBancoUnicredSC"},
    {"cobBancoAlfa", "TFxBancoAlfa"},
    {"cobBancoDoBrasilAPI", "TFxBancoBrasil"},
    {"cobBancoDoBrasilWS", "TFxBancoBrasil"},
    {"cobBancoCresol", "TFxBancoCresol"},
    {"cobMoneyPlus", "TFxBancoBradescoMoneyPlus"},
    {"cobBancoC6", "TFxBancoC6"},
    {"cobBancoRendimento", "TFxBancoRendimento"},
    {"cobBancoInter", "TFxBancoInter"},
    {"cobBancoSofisaSantander", "TFxBancoSofisaSantander"},
    {"cobBS2", "TFxBancoBS2"},
    {"cobPenseBankAPI", "TFxBancoPenseBank"},
    {"cobBTGPactual", "TFxBancoBTGPactual"},
    {"cobBancoOriginal", "TFxBancoOriginal"},
    {"cobBancoVotorantim", "TFxBancoVotorantim"},
    {"cobBancoPefisa", "TFxBancoPefisa"},
    {"cobBancoFibra", "TFxBancoFibra"},
    {"cobBancoSofisaItau", "TFxBancoSofisaItau"},
    {"cobBancoIndustrialBrasil", "TFxBancoIndustrialBrasil"},
    {"cobBancoAthenaBradesco", "TFxBancoAthenaBradesco"},
    {"cobBancoQITechSCD", "TFxBancoQITechSCD"},
    {"cobBancoUY3", "TFxBancoUY3"},
    {"cobBancoBocomBBM", "TFxBancoBocomBBM"},
    {"cobBancoSicoob", "TFxBancoSicoob"},
    {"cobBancoSisprime", "TFxBancoSisprime"},
    {"cobBancoAilos", "TFxBancoAilos"},
    {"cobBancoCora", "TFxBancoCora"},
    {"cobBancoSulcredi", "TFxBancoSulcredi"},
    {"cobBancoCredisan", "TFxBancoCredisan"},
    {"cobBancoSofisa", "TFxBancoSofisa"},
    {"cobBancoVortx", "TFxBancoVortx"},
    {"cobBancoAsaas", "TFxBancoAsaas"},
    {"cobBancoMultiplicaBradesco", "TFxBancoMultiplicaBradesco"},
    {"cobBancoPetraBradesco", "TFxBancoPetraBradesco"},
    {"cobBancoSisprimeAPI", "TFxBancoClass"},
}};

}  // namespace

QString NomeTipoCobranca(TFxTipoCobranca tipo) {
    // The enumeration has int as its fixed underlying type, so a cast can bring in any int. Both
    // ends are checked, as a negative value would become a huge index in the cast to size_t.
    if (tipo < 0 || tipo >= kQuantidadeTiposCobranca) {
        return {};
    }
    return QString::fromLatin1(kTipos[static_cast<std::size_t>(tipo)].nome);
}

QString ClasseLayoutTipoCobranca(TFxTipoCobranca tipo) {
    if (tipo < 0 || tipo >= kQuantidadeTiposCobranca) {
        return {};
    }
    // cobNenhum is inside the range and gives "TFxBancoClass"; an empty result means a value
    // outside the enumeration.
    return QString::fromLatin1(kTipos[static_cast<std::size_t>(tipo)].classe);
}

// The compare is exact, case included: "cobBradesco" is found in row 5 and gives cobBradesco,
// while "cobbradesco" or an empty name gives nullopt. The caller must tell that apart from
// cobNenhum, which is a type with a name of its own.
std::optional<TFxTipoCobranca> TipoCobrancaPorNome(const QString& nome) {
    for (std::size_t i = 0; i < kTipos.size(); ++i) {
        if (nome == QLatin1String(kTipos[i].nome)) {
            return static_cast<TFxTipoCobranca>(i);
        }
    }
    return std::nullopt;
}

}  // namespace banking
