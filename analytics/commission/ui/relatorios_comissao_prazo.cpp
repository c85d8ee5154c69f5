/*
 * Builds the two print layouts for commission on received instalments and fills them with data.
 * Carregar picks both the layout and the dataset name from the same flag, so the layout finds its
 * rows under the name it expects. Both layouts take their shape from Forma and differ in name,
 * dataset and columns.
 */
#include "analytics/commission/ui/relatorios_comissao_prazo.h"

#include "analytics/commission/ui/layout_comissao.h"
#include "framework/forms/ui/relatorio_padrao.h"

namespace analytics {

using comissoes::TFormaLayout;

namespace {

// Each name is used twice, in a layout through Forma and in the dataset that Carregar builds; both
// uses must stay equal.
const QString kSintetico = QStringLiteral("DbQryComissaoPrazo");
const QString kAnalitico = QStringLiteral("DbQryComissaoPrazoConf");
const QString kCabecalho = QString::fromUtf8("RELATÓRIO DE COMISSÃO A PRAZO - (CONTAS A RECEBER)");
const char* const kMoeda = ",0.00";
const char* const kData = "dd/mm/yyyy";

// Groups by USUARIO without a group header, since both layouts already print that field as the
// first column of each line.
TFormaLayout Forma(const QString& Nome, const QString& Dataset) {
    return TFormaLayout{Nome,
                        kCabecalho,
                        true,
                        Dataset,
                        QStringLiteral("USUARIO"),
                        false,
                        QString::fromUtf8("Totalização")};
}

}  // namespace

QString TituloComissaoPrazo(const TFiltroComissaoPrazo& Filtro) {
    return QString::fromUtf8("Quitação de %1 a %2.")
        .arg(Filtro.QuitacaoInicial.toString(QStringLiteral("dd/MM/yyyy")),
             Filtro.QuitacaoFinal.toString(QStringLiteral("dd/MM/yyyy")));
}

// Each X is the sum of the widths before it (0, 110, 150, 210), ending at 277 mm of the 297 mm of
// landscape A4.
platform::report::ReportDefinition TdmRelatorioComissaoPrazo::RelSintetico() {
    return comissoes::LayoutComissao(
        Forma(QStringLiteral("relSintetico"), kSintetico),
        {{"Nome do Colaborador", "USUARIO", 0, 110, "", false},
         {"Data Quitacao", "DATA_QUITACAO", 110, 40, kData, false},
         {"Valor Recebido", "VALOR_PARA_PAGAMENTO", 150, 60, kMoeda, true},
         {"Comissão", "COMISSAO", 210, 67, kMoeda, true}});
}

// The extra NOTA_SAIDA column takes its 30 mm from the others, so the line still ends at 277 mm
// (215 + 62).
platform::report::ReportDefinition TdmRelatorioComissaoPrazo::RelAnalitico() {
    return comissoes::LayoutComissao(
        Forma(QStringLiteral("relAnalitico"), kAnalitico),
        {{"Nome do Colaborador", "USUARIO", 0, 90, "", false},
         {"Numero Nota", "NOTA_SAIDA", 90, 30, "", false},
         {"Data Quitacao", "DATA_QUITACAO", 120, 40, kData, false},
         {"Valor Recebido", "VALOR_PARA_PAGAMENTO", 160, 55, kMoeda, true},
         {"Comissão", "COMISSAO", 215, 62, kMoeda, true}});
}

framework::TRelatorioPtr TdmRelatorioComissaoPrazo::Carregar(const TDadosComissaoPrazo& Dados,
                                                             bool Analitico,
                                                             const QString& Titulo) const {
    auto r = framework::NovoRelatorio(Analitico ? RelAnalitico() : RelSintetico(), Titulo,
                                      QStringLiteral("ComissaoAPrazo"));
    r->Dados.Add(framework::DatasetEmpresa(Dados.RazaoSocial, Dados.Endereco, Dados.Numero,
                                           Dados.Complemento));
    // The field names and the values of AppendRow pair up by position, so a new field needs its
    // value at the same place. Quitacao is passed twice because it fills both DATA_QUITACAO and
    // QUITACAO.
    auto itens = std::make_shared<platform::report::ReportDataset>(
        Analitico ? kAnalitico : kSintetico,
        QStringList{"DATA_QUITACAO", "QUITACAO", "NOTA_SAIDA", "USUARIO", "VALOR_PARA_PAGAMENTO",
                    "COMISSAO"});
    for (const TItemComissaoPrazo& i : Dados.Itens)
        itens->AppendRow(
            {i.Quitacao, i.Quitacao, i.NotaSaida, i.Vendedor, i.BasePagamento, i.Comissao});
    r->Dados.Add(itens);
    return r;
}

}  // namespace analytics
