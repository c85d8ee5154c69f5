#include "transport/cte/library/conversions/core/servicos_cte.h"

#include <array>

#include "transport/cte/library/conversions/core/tabela_codigos.h"

namespace transport::cte {

namespace {

using dfe::TFxTipoEvento;

#define CTE_LAYOUT_LINHA(m, servico, schema) {static_cast<int>(TLayOutCTe::m), servico, ""},
#define CTE_LAYOUT_SCHEMA(m, servico, schema) TSchemaCTe::schema,
#define CTE_SCHEMA_NOME(m) #m,

const TTabelaCodigos& TabelaServicos() {
    static const TTabelaCodigos tabela({CTE_LIST_TLayOutCTe(CTE_LAYOUT_LINHA)});
    return tabela;
}
const std::array kSchemaDoLayout = {CTE_LIST_TLayOutCTe(CTE_LAYOUT_SCHEMA)};
const std::array kNomesSchema = {CTE_LIST_TSchemaCTe(CTE_SCHEMA_NOME)};

#define CTE_EVENTO(codigo, tipo) \
    { static_cast<int>(TFxTipoEvento::tipo), codigo, "" }

// The CT-e event codes in the order of the layout tables.
const TTabelaCodigos& TabelaEventos() {
    static const TTabelaCodigos tabela({
        CTE_EVENTO("-99999", teNaoMapeado),
        CTE_EVENTO("110110", teCCe),
        CTE_EVENTO("110111", teCancelamento),
        CTE_EVENTO("110113", teEPEC),
        CTE_EVENTO("110160", teMultiModal),
        CTE_EVENTO("110170", teGTV),
        CTE_EVENTO("110180", teComprEntrega),
        CTE_EVENTO("110181", teCancComprEntrega),
        CTE_EVENTO("610110", tePrestDesacordo),
        CTE_EVENTO("310610", teMDFeAutorizado2),
        CTE_EVENTO("310611", teMDFeCancelado2),
        CTE_EVENTO("610111", teCancPrestDesacordo),
        CTE_EVENTO("110190", teInsucessoEntregaCTe),
        CTE_EVENTO("110191", teCancInsucessoEntregaCTe),
        CTE_EVENTO("510630", teRegistroPassagemMDFe),
        CTE_EVENTO("110300", teVinculoPgto),
        CTE_EVENTO("110301", teCancVinculoPgto),
        CTE_EVENTO("211110", teSolicApropCredPres),
        CTE_EVENTO("211111", teSolicEstornoApropCredPres),
    });
    return tabela;
}

}  // namespace

QString LayOutCTeToServico(TLayOutCTe value) {
    return TabelaServicos().Codigo(static_cast<int>(value));
}

TLayOutCTe ServicoToLayOutCTe(bool& ok, const QString& servico) {
    return static_cast<TLayOutCTe>(TabelaServicos().Valor(ok, servico));
}

TSchemaCTe LayOutCTeToSchema(TLayOutCTe value) {
    const auto i = static_cast<std::size_t>(value);
    return i < kSchemaDoLayout.size() ? kSchemaDoLayout[i] : TSchemaCTe::schErro;
}

QString SchemaCTeToStr(TSchemaCTe value) {
    const auto i = static_cast<std::size_t>(value);
    return i < kNomesSchema.size() ? QString::fromLatin1(kNomesSchema[i]).mid(3) : QString();
}

TFxTipoEvento StrToTpEventoCTe(bool& ok, const QString& codigo) {
    return static_cast<TFxTipoEvento>(TabelaEventos().Valor(ok, codigo));
}

void RegistrarConversoesCTe() {
    dfe::RegistrarStrToTpEventoDFe(&StrToTpEventoCTe, QStringLiteral("CTe"));
}

}  // namespace transport::cte
