#include "transport/mdfe/library/conversions/core/servicos_mdfe.h"

#include <array>

#include "dfe/codes/core/tabela_codigos.h"

namespace transport::mdfe {

namespace {

using dfe::TFxTipoEvento;
using dfe::TTabelaCodigos;

#define MDFE_LAYOUT_LINHA(m, servico, schema) {static_cast<int>(TLayOutMDFe::m), servico, ""},
#define MDFE_LAYOUT_SCHEMA(m, servico, schema) TSchemaMDFe::schema,
#define MDFE_SCHEMA_NOME(m) #m,

const TTabelaCodigos& TabelaServicos() {
    static const TTabelaCodigos tabela({MDFE_LIST_TLayOutMDFe(MDFE_LAYOUT_LINHA)});
    return tabela;
}
const std::array kSchemaDoLayout = {MDFE_LIST_TLayOutMDFe(MDFE_LAYOUT_SCHEMA)};
const std::array kNomesSchema = {MDFE_LIST_TSchemaMDFe(MDFE_SCHEMA_NOME)};

#define MDFE_EVENTO(codigo, tipo) \
    { static_cast<int>(TFxTipoEvento::tipo), codigo, "" }

// The MDF-e event codes in the order of the layout tables.
const TTabelaCodigos& TabelaEventos() {
    static const TTabelaCodigos tabela({
        MDFE_EVENTO("-99999", teNaoMapeado),
        MDFE_EVENTO("110111", teCancelamento),
        MDFE_EVENTO("110112", teEncerramento),
        MDFE_EVENTO("110114", teInclusaoCondutor),
        MDFE_EVENTO("110115", teInclusaoDFe),
        MDFE_EVENTO("110116", tePagamentoOperacao),
        MDFE_EVENTO("310112", teEncerramentoFisco),
        MDFE_EVENTO("510620", teRegistroPassagemBRId),
        MDFE_EVENTO("110117", teConfirmaServMDFe),
        MDFE_EVENTO("110118", teAlteracaoPagtoServMDFe),
    });
    return tabela;
}

}  // namespace

QString LayOutToServico(TLayOutMDFe value) {
    return TabelaServicos().Codigo(static_cast<int>(value));
}

TLayOutMDFe ServicoToLayOut(bool& ok, const QString& servico) {
    return static_cast<TLayOutMDFe>(TabelaServicos().Valor(ok, servico));
}

TSchemaMDFe LayOutToSchema(TLayOutMDFe value) {
    const auto i = static_cast<std::size_t>(value);
    return i < kSchemaDoLayout.size() ? kSchemaDoLayout[i] : TSchemaMDFe::schErro;
}

QString SchemaMDFeToStr(TSchemaMDFe value) {
    const auto i = static_cast<std::size_t>(value);
    return i < kNomesSchema.size() ? QString::fromLatin1(kNomesSchema[i]).mid(3) : QString();
}

TFxTipoEvento StrToTpEventoMDFe(bool& ok, const QString& codigo) {
    return static_cast<TFxTipoEvento>(TabelaEventos().Valor(ok, codigo));
}

void RegistrarConversoesMDFe() {
    // The registry keeps the first registration of a kind, so a second call is harmless.
    dfe::RegistrarStrToTpEventoDFe(&StrToTpEventoMDFe, QStringLiteral("MDFe"));
}

}  // namespace transport::mdfe
