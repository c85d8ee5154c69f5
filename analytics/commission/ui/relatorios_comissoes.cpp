/*
 * Defines the three commission layouts and loads the rows each one prints. Carregar maps the
 * requested form to a layout and dataset name, adds the company dataset, then adds either the
 * outside agents' rows or the sales rows. The two sales forms share their columns and rows and
 * differ in the first column and the group header. The total of the four commissions is computed
 * here for each row, because the layouts print it as an ordinary field.
 */
#include "analytics/commission/ui/relatorios_comissoes.h"

#include "analytics/commission/ui/layout_comissao.h"
#include "framework/forms/ui/relatorio_padrao.h"
#include "platform/base/currency.h"

namespace analytics {

using comissoes::TColunaLayout;
using comissoes::TFormaLayout;
using platform::base::Currency;

namespace {

// A layout and the dataset built for it in Carregar must carry the same name, so both take it from
// these constants.
const QString kSintetico = QStringLiteral("DBComissaoGeral");
const QString kAnalitico = QStringLiteral("DBComissaoGeral_Analitico");
const QString kTerceiros = QStringLiteral("dbComissaoTerceiros");
// The sum of the four commissions of a line ("Total da Comissão").
const char* const kTotal = "calc_TOTAL_COMISSAO";
const QString kCabecalho = QString::fromUtf8("RELATÓRIO DE COMISSÃO");

// The eight amounts and the total, 25 mm each, right of the name and kind.
std::vector<TColunaLayout> ColunasVendas(const char* Primeira, const char* CampoPrimeira) {
    // The name (40 mm) and the kind (12 mm) put the first amount at 52; nine columns of 25 mm then
    // end at 277 mm. The field names, including the spelling NF_COMISAO, are repeated in
    // Carregar's field list, so a rename has to be made in both places.
    const char* const moeda = ",0.00";
    std::vector<TColunaLayout> c = {
        {Primeira, CampoPrimeira, 0, 40, "", false},
        {"Tipo", "TIPO", 40, 12, "", false},
        {"Base/N.F. a vista", "NF_BASE_AVISTA", 52, 25, moeda, true},
        {"Comissão", "NF_COMISAO_AVISTA", 77, 25, moeda, true},
        {"Base/N.F. a prazo", "NF_BASE_APRAZO", 102, 25, moeda, true},
        {"Comissão", "NF_COMISAO_APRAZO", 127, 25, moeda, true},
        {"Base/Vendas a vista", "VENDAS_BASE_AVISTA", 152, 25, moeda, true},
        {"Comissão", "VENDAS_COMISSAO_AVISTA", 177, 25, moeda, true},
        {"Base/Vendas a prazo", "VENDAS_BASE_APRAZO", 202, 25, moeda, true},
        {"Comissão", "VENDAS_COMISSAO_APRAZO", 227, 25, moeda, true},
        {"Total da Comissão", kTotal, 252, 25, moeda, true},
    };
    return c;
}

// An absent commission adds nothing to the total: 10.00, null, 5.50 and null give 15.50. The row
// itself still receives the value as the item holds it.
Currency Moeda(const QVariant& v) {
    return v.isNull() ? Currency() : v.value<Currency>();
}

}  // namespace

// The agent's name and the period go in through one arg call, so a name that contains "%2" is kept
// as written; chained calls would replace it with the period.
QString TituloComissoes(const TFiltroComissoes& Filtro, const QString& Terceiro) {
    const QString periodo = QString::fromUtf8("Período de %1 a %2.")
                                .arg(Filtro.Inicio.toString(QStringLiteral("dd/MM/yyyy")),
                                     Filtro.Fim.toString(QStringLiteral("dd/MM/yyyy")));
    if (Filtro.Tipo == tcTerceiros)
        return QStringLiteral("Terceiro: %1. %2").arg(Terceiro, periodo);
    return periodo;
}

// NOME is both the group key and the first column, so the group needs no header to show whose
// lines these are.
platform::report::ReportDefinition TdmRelatorioComissoes::RelSintetico() {
    return comissoes::LayoutComissao(
        TFormaLayout{QStringLiteral("relSintetico"), kCabecalho, true, kSintetico,
                     QStringLiteral("NOME"), false, QString::fromUtf8("Totalização")},
        ColunasVendas("Nome do Colaborador", "NOME"));
}

platform::report::ReportDefinition TdmRelatorioComissoes::RelAnalitico() {
    // The group header names the person; each line begins with the note number.
    return comissoes::LayoutComissao(
        TFormaLayout{QStringLiteral("relAnalitico"), kCabecalho, true, kAnalitico,
                     QStringLiteral("NOME"), true, QString::fromUtf8("Totalização")},
        ColunasVendas("Nome do Colaborador", "NOTA_NUMERO"));
}

// The widths add up to 190 mm (164 + 26) of the 210 mm of portrait A4. There is no group, so sums
// appear in the summary alone, without a caption. PC_COMISSAO is not summed, because adding
// percentages of different documents has no meaning.
platform::report::ReportDefinition TdmRelatorioComissoes::RelTerceiros() {
    const char* const moeda = ",0.00";
    return comissoes::LayoutComissao(
        TFormaLayout{QStringLiteral("relTerceiros"), QString::fromUtf8("RELATORIO DE COMISSÃO"),
                     false, kTerceiros, QString(), false, QString()},
        {{"Nome do Cliente", "CLI_RAZAOSOCIAL", 0, 72, "", false},
         {"Tipo", "TIPO_DOC", 72, 24, "", false},
         {"Número", "ID_DOCUMENTO", 96, 18, "", false},
         {"Valor Total R$", "VL_TOTAL", 114, 28, moeda, true},
         {"Comissão %", "PC_COMISSAO", 142, 22, moeda, false},
         {"Comissão", "VL_COMISSAO", 164, 26, moeda, true}});
}

framework::TRelatorioPtr TdmRelatorioComissoes::Carregar(const TDadosComissoes& Dados, int Tipo,
                                                         const QString& Titulo) const {
    platform::report::ReportDefinition definicao;
    QString conjunto;
    // Layout and dataset name are chosen together, and an unknown form throws here, before a
    // report is created.
    switch (Tipo) {
        case tcSintetico:
            definicao = RelSintetico();
            conjunto = kSintetico;
            break;
        case tcAnalitico:
            definicao = RelAnalitico();
            conjunto = kAnalitico;
            break;
        case tcTerceiros:
            definicao = RelTerceiros();
            conjunto = kTerceiros;
            break;
        default:
            throw framework::ERelatorio(kMsgFormatoInvalido);
    }
    auto r = framework::NovoRelatorio(std::move(definicao), Titulo, QStringLiteral("Comissoes"));
    r->Dados.Add(framework::DatasetEmpresa(Dados.RazaoSocial, Dados.Endereco, Dados.Numero,
                                           Dados.Complemento));
    // DT_CADASTRO, ID_TERCEIRO and TERCEIRO are in the dataset although RelTerceiros prints none
    // of them. Values follow the order of the field list.
    if (Tipo == tcTerceiros) {
        auto t = std::make_shared<platform::report::ReportDataset>(
            conjunto,
            QStringList{"TIPO_DOC", "ID_DOCUMENTO", "DT_CADASTRO", "CLI_RAZAOSOCIAL", "ID_TERCEIRO",
                        "TERCEIRO", "PC_COMISSAO", "VL_TOTAL", "VL_COMISSAO"});
        for (const TComissaoTerceiro& x : Dados.Terceiros)
            t->AppendRow({x.TipoDocumento, x.Documento, x.Cadastro, x.Cliente, x.IdTerceiro,
                          x.Terceiro, x.PercentualComissao, x.Total, x.Comissao});
        r->Dados.Add(t);
        return r;
    }
    // Both sales forms get the same twelve fields. NOME is needed even where the line starts with
    // NOTA_NUMERO, because the groups are formed on it.
    auto v = std::make_shared<platform::report::ReportDataset>(
        conjunto, QStringList{"NOME", "TIPO", "NOTA_NUMERO", "NF_BASE_AVISTA", "NF_COMISAO_AVISTA",
                              "NF_BASE_APRAZO", "NF_COMISAO_APRAZO", "VENDAS_BASE_AVISTA",
                              "VENDAS_COMISSAO_AVISTA", "VENDAS_BASE_APRAZO",
                              "VENDAS_COMISSAO_APRAZO", QString::fromLatin1(kTotal)});
    // Rows keep the order of Vendas; nothing here sorts them by NOME, the field the layouts group
    // on.
    for (const TComissaoGeral& x : Dados.Vendas) {
        const Currency total = Moeda(x.ComissaoNotaAVista) + Moeda(x.ComissaoNotaAPrazo) +
                               Moeda(x.ComissaoVendaAVista) + Moeda(x.ComissaoVendaAPrazo);
        v->AppendRow({x.Nome, x.Tipo, x.NumeroNota, x.BaseNotaAVista, x.ComissaoNotaAVista,
                      x.BaseNotaAPrazo, x.ComissaoNotaAPrazo, x.BaseVendaAVista,
                      x.ComissaoVendaAVista, x.BaseVendaAPrazo, x.ComissaoVendaAPrazo,
                      QVariant::fromValue(total)});
    }
    r->Dados.Add(v);
    return r;
}

}  // namespace analytics
