/*
 * A grid over the in-memory Lista shows one row per seller for a period, with a footer whose texts
 * are partly worked out here. Abrir must come before the window is shown: it creates the
 * connection, sets today as the period and ties the search and period fields to the queries. The
 * first showing then loads the rows. Every load goes through ConsultarPeriodo, which keeps the
 * period only once it has loaded, so a refresh repeats that one and not the dates typed since.
 */
#include "analytics/performance/ui/frm_indicadores_vendas.h"

#include "analytics/performance/core/indicadores_venda.h"
#include "analytics/performance/store/consulta_indicadores_venda.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"
#include "platform/base/format_settings.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/report/display_format.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"

#include <QAction>
#include <QLabel>

namespace analytics {

using platform::ui::TColunaGrade;
using platform::ui::TModeloTabelaMemoria;
using platform::ui::TResumoColuna;

namespace {

// Positions of the grid's columns, in the order the constructor passes them to DefinirColunas.
// TextoRodape picks its format by these values, so a column added or moved there must be added or
// moved here too.
enum EColuna {
    cId,
    cNome,
    cInicial,
    cFinal,
    cCupons,
    cPecas,
    cValor,
    cPecasAtendimento,
    cValorAtendimento,
    cMedioDia,
    cVendaHora
};

QString Formatar(const QVariant& Valor, const char* Formato) {
    return platform::report::FormatDisplayValue(Valor, QString::fromLatin1(Formato), {},
                                                platform::base::TFormatSettings::Brazilian());
}

double Numero(const QVariant& Valor) {
    if (Valor.metaType() == QMetaType::fromType<platform::base::Currency>())
        return Valor.value<platform::base::Currency>().ToDouble();
    return Valor.toDouble();
}

}  // namespace

TfrmIndicadoresVendasManutencao::TfrmIndicadoresVendasManutencao(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmIndicadoresVendasManutencao"));
    DefinirTituloJanela(QStringLiteral("Indicadores de Venda"));
    // The summary given to a column is what Resumo answers for it in TextoRodape. The sum set for
    // PECAS_POR_ATENDIMENTO is not shown, as the footer builds that text from two other columns.
    gridDados->DefinirColunas(
        {TColunaGrade{QStringLiteral("ID_VENDEDOR"), QStringLiteral("ID"), 45},
         TColunaGrade{QStringLiteral("NOME_VENDEDOR"), QStringLiteral("Nome"), 170},
         TColunaGrade{QStringLiteral("DT_INICIAL"), QStringLiteral("Inicial"), 80},
         TColunaGrade{QStringLiteral("DT_FINAL"), QStringLiteral("Final"), 80},
         TColunaGrade{QStringLiteral("QT_CUPONS"), QStringLiteral("Qt.Vendas"), 70,
                      TResumoColuna::rcSoma},
         TColunaGrade{QStringLiteral("QT_PECAS_VENDIDAS"), QString::fromUtf8("Qt.Peças"), 70,
                      TResumoColuna::rcSoma},
         TColunaGrade{QStringLiteral("VL_TOTAL"), QStringLiteral("Valor Total"), 95,
                      TResumoColuna::rcSoma},
         TColunaGrade{QStringLiteral("PECAS_POR_ATENDIMENTO"),
                      QString::fromUtf8("Peças/Atendimento"), 115, TResumoColuna::rcSoma},
         TColunaGrade{QStringLiteral("VALOR_POR_ATENDIMENTO"), QStringLiteral("Valor/Atendimento"),
                      110, TResumoColuna::rcMedia},
         TColunaGrade{QStringLiteral("VALOR_MEDIO_VENDEDOR_DIA"),
                      QString::fromUtf8("Valor Médio Dia"), 100, TResumoColuna::rcMedia},
         TColunaGrade{QStringLiteral("VENDA_HORA"), QStringLiteral("Venda/Hora"), 90,
                      TResumoColuna::rcMedia}});
    // Campo indexes the fields of Lista, not EColuna, so the field is recognised by name. Fields
    // not named here get two decimals, the pieces among them, though their footer total has none.
    gridDados->Modelo()->DefinirTextoCampo([this](int, int Campo, const QVariant& v) {
        if (v.isNull())
            return QString();
        const QString nome = Lista.FieldDef(Campo).name;
        if (nome == QLatin1String("ID_VENDEDOR") || nome == QLatin1String("QT_CUPONS") ||
            nome.startsWith(QLatin1String("DT_")) || nome == QLatin1String("NOME_VENDEDOR"))
            return QString();
        return Formatar(v, ",#0.00");
    });
    gridDados->Modelo()->DefinirTextoResumo(
        [this](int Coluna, const QString& Texto) { return TextoRodape(Coluna, Texto); });
    // These are the base's own period editors under a second name, not new widgets; their object
    // names change with them.
    edDataIni = edPeriodoInicio;
    edDataFim = edPeriodoFim;
    edDataIni->setObjectName(QStringLiteral("edDataIni"));
    edDataFim->setObjectName(QStringLiteral("edDataFim"));
    // The base's labels are found by their present text: if those captions change, the loop finds
    // nothing and leaves them as they are.
    for (QLabel* l : pnPeriodo->findChildren<QLabel*>()) {
        if (l->text() == QString::fromUtf8("Período"))
            l->setText(QStringLiteral("Data da venda"));
        else if (l->text() == QLatin1String("a"))
            l->setText(QString::fromUtf8("até"));
    }
}

TfrmIndicadoresVendasManutencao::~TfrmIndicadoresVendasManutencao() {
    // The control was built with a reference to this window, so it is dropped while the window is
    // still whole, before the base destructor runs.
    AdotarControleCadastro(nullptr);
}

QString TfrmIndicadoresVendasManutencao::TextoRodape(int Coluna, const QString& Texto) const {
    TModeloTabelaMemoria* m = gridDados->Modelo();
    switch (Coluna) {
        // Built from the totals, not from the column's own cells: with sellers at 10 sales and 20
        // pieces and at 1 sale and 5 pieces, the function receives 11 and 25.
        case cPecasAtendimento:
            return TextoPecasPorAtendimento(Numero(m->Resumo(cCupons)), Numero(m->Resumo(cPecas)));
        case cCupons:
        case cPecas:
            return Formatar(m->Resumo(Coluna), ",#0");
        case cValor:
        case cValorAtendimento:
        case cMedioDia:
            return Formatar(m->Resumo(Coluna), ",#0.00");
        // The column is declared with an average, which Resumo answers; the sum has to be asked
        // for separately.
        case cVendaHora:
            // Its average and, below it, its sum.
            return Formatar(m->Resumo(Coluna), ",#0.00") + QLatin1Char('\n') +
                   Formatar(m->CalcularResumo(Coluna, TResumoColuna::rcSoma), ",#0.00");
        // Id, name and dates have no summary and keep the text they came with.
        default:
            return Texto;
    }
}

void TfrmIndicadoresVendasManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                            bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    FConexao = framework::CriarConexaoTransacional(framework::kDefinicaoConexao);
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmIndicadoresVendasManutencao>>(*this));
    // Nothing is registered here: only the refresh and the export act.
    AtualizarAcoesCadastro(false, false, false);
    ConfigurarExportacao(QStringLiteral("Indicadores de Venda"), PodeExportar);
    const QDate hoje = QDate::currentDate();
    // Gives the first Atualizar, run by showEvent, a valid period.
    FInicio = FFim = hoje;
    ConfigurarBusca(
        QStringLiteral("Buscar pelo nome do vendedor"),
        {framework::TCampoBusca::Criar(QStringLiteral("NOME_VENDEDOR"), QStringLiteral("Vendedor"),
                                       framework::TModoBusca::bmContem, {}, true)},
        true, true, {});
    // The callback receives start then end, while ConsultarPeriodo takes end then start. Both are
    // QDate, so the compiler would not notice a swap.
    ConfigurarPeriodo(
        edDataIni, edDataFim, hoje, hoje, nullptr, {QStringLiteral("DT_INICIAL")}, 0,
        [this](const QDate& Inicio, const QDate& Fim) { ConsultarPeriodo(Fim, Inicio); });
}

// The fields are set after the load: if the check or the load throws, the period applied before
// stays the one Atualizar repeats. The search is applied again because the rows are new.
void TfrmIndicadoresVendasManutencao::ConsultarPeriodo(const QDate& Fim, const QDate& Inicio) {
    ValidarPeriodoIndicadores(Inicio, Fim);
    CarregarIndicadoresVenda(*FConexao, Inicio, Fim, Lista);
    FInicio = Inicio;
    FFim = Fim;
    ReaplicarBusca();
}

void TfrmIndicadoresVendasManutencao::Atualizar() {
    ConsultarPeriodo(FFim, FInicio);
}

// The end is copied from the start editor, so both hold the same day even if midnight passes
// between the two lines.
void TfrmIndicadoresVendasManutencao::LimparFiltrosClick() {
    framework::TfrmBasicaManutencao::LimparFiltrosClick();
    edDataIni->DefinirData(QDate::currentDate());
    edDataFim->DefinirData(edDataIni->Data());
}

void TfrmIndicadoresVendasManutencao::showEvent(QShowEvent* evento) {
    framework::TfrmBasicaManutencao::showEvent(evento);
    // Showing the window again does not query again once Lista is active. The error is shown here
    // because an exception must not pass through Qt's event handling.
    if (!Lista.Active() && FConexao) {
        try {
            Atualizar();
        } catch (const std::exception& e) {
            framework::TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    }
}

}  // namespace analytics
