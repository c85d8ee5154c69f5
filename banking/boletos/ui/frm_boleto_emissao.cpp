/*
 * Builds the tab on which open titles are searched, ticked and previewed as slips. A search
 * refills FTitulos, the in-memory table that the grid shows and that marking and previewing read,
 * and the tick lives in that table as text, so all of them share one state. Clicks on the search,
 * mark-all and preview buttons pass through Executar, which turns exceptions into messages, while
 * the public click methods let them out to direct callers. The preview reads the configuration
 * again and fills a local TBoleto on each run.
 */
#include "banking/boletos/ui/frm_boleto_emissao.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "banking/boleto_dm/store/config_boleto_firedac.h"
#include "banking/boleto_dm/store/configurar_boleto.h"
#include "banking/boleto_dm/store/titulos_boleto_firedac.h"
#include "banking/boleto_dm/ui/boleto_dm.h"
#include "banking/boletos/ui/dica_boleto.h"
#include "banking/boletos/ui/painel_pesquisa_boleto.h"
#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/date_time.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"

namespace banking {

namespace {

const QString kMsgDataInicialEmissao =
    QString::fromUtf8("A data inicial deve ser menor ou igual à data final.");
const QString kMsgSelecioneTitulosEmissao =
    QString::fromUtf8("Selecione os títulos para visualizar os boletos.");

}  // namespace

TfrmBoletoEmissao::TfrmBoletoEmissao(TValorAtualizadoTitulo ValorAtualizado, QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent), FValorAtualizado(std::move(ValorAtualizado)) {
    setObjectName(QStringLiteral("frmBoletoEmissao"));
    setWindowTitle(QString::fromUtf8("Emissão de Boletos"));
    DefinirTitulo(QString::fromUtf8("Emissão de Boletos"), false);
    SetTudoMaisculo(false);
    btConfirma->hide();
    btCancela->setText(QStringLiteral("Fechar"));
    btCancela->setToolTip(QStringLiteral("Fechar (Esc)"));

    auto* corpo = new QVBoxLayout(tbsDados);
    corpo->setContentsMargins(0, 0, 0, 0);
    pnPesquisa = new TPainelPesquisaBoleto(TPainelPesquisaBoleto::TOrdem::ClienteAntes, tbsDados);
    corpo->addWidget(pnPesquisa);
    pgTitulos = new QTabWidget(tbsDados);
    pgTitulos->setObjectName(QStringLiteral("pgTitulos"));
    CriarTitulosEmissao(FTitulos);
    // The grid holds no rows of its own but refers to FTitulos, so code that changes the table
    // calls Recarregar afterwards.
    gridTitulos = new platform::ui::TGradeDados(FTitulos, pgTitulos);
    gridTitulos->setObjectName(QStringLiteral("gridTitulos"));
    gridTitulos->DefinirColunas(
        {{QStringLiteral("REC_EMITE_BOLETO"), QStringLiteral("Emite"), 50},
         {QStringLiteral("REC_IDRECEBER"), QString::fromUtf8("ID/Título"), 80},
         {QStringLiteral("REC_CLIRAZAOSOCIAL"), QString::fromUtf8("Razão Social"), 280},
         {QStringLiteral("REC_DTVENCIMENTO"), QStringLiteral("Vencimento"), 90},
         {QStringLiteral("REC_VALOR"), QStringLiteral("Valor R$"), 100}});
    // Index 0 is the place of REC_EMITE_BOLETO in the column list above and must follow it if the
    // columns move. "S" reads as ticked and anything else, null included, as unticked; a click
    // writes "S" or "N" back.
    gridTitulos->Modelo()->DefinirMarcacao(
        0, {[](const QVariant& v) -> std::optional<bool> { return v.toString() == "S"; },
            [](bool marcado) { return marcado ? QStringLiteral("S") : QStringLiteral("N"); }});
    gridTitulos->ExibirLinhaFiltro(true);
    gridTitulos->setMinimumHeight(240);
    pgTitulos->addTab(gridTitulos, QStringLiteral("Cadastros..."));
    corpo->addWidget(pgTitulos, 1);

    // The cast gives null if the panel has no box layout; the buttons are then still created as
    // children of pnBotoes, only not placed in a layout.
    auto* botoes = qobject_cast<QBoxLayout*>(pnBotoes->layout());
    btMarcaTudo = new QPushButton(QStringLiteral("Marca Tudo"), pnBotoes);
    btMarcaTudo->setObjectName(QStringLiteral("btMarcaTudo"));
    DefinirDica(btMarcaTudo,
                QString::fromUtf8("Marcar tudo|Marca todos os registros disponíveis na lista."));
    btVisualizar = new QPushButton(QStringLiteral("Visualizar"), pnBotoes);
    btVisualizar->setObjectName(QStringLiteral("btVisualizar"));
    DefinirDica(btVisualizar,
                QString::fromUtf8("Visualizar boletos|Abre a prévia dos boletos selecionados."));
    for (QPushButton* b : {btMarcaTudo, btVisualizar}) {
        b->setFixedSize(110, 32);
        // They stay off until btProcuraClick has found rows.
        b->setEnabled(false);
        if (botoes) {
            botoes->addWidget(b);
        }
    }
    setTabOrder(btCancela, btMarcaTudo);
    setTabOrder(btMarcaTudo, btVisualizar);

    // The slots go through Executar because an exception must not leave a Qt slot.
    connect(pnPesquisa->btProcura, &QPushButton::clicked, this,
            [this] { Executar([this] { btProcuraClick(); }); });
    connect(btMarcaTudo, &QPushButton::clicked, this,
            [this] { Executar([this] { btMarcaTudoClick(); }); });
    connect(btVisualizar, &QPushButton::clicked, this,
            [this] { Executar([this] { btVisualizarClick(); }); });

    // The default period: the 30 days ending today, by registration date.
    pnPesquisa->cbTipoData->setCurrentIndex(0);
    const QDate hoje = QDate::currentDate();
    pnPesquisa->edFim->DefinirData(hoje);
    pnPesquisa->edInicio->DefinirData(platform::base::TDateTimeToDate(
        framework::InicioPeriodoPadrao(platform::base::DateToTDateTime(hoje))));
    framework::TConsultaComConexao clientes = AbrirClientesBoleto();
    // The rows are copied into a member because the query and its connection last only as long as
    // this constructor.
    FClientes.CopyFrom(clientes.Consulta());
    pnPesquisa->CarregarClientes(FClientes);
}

TfrmBoletoEmissao::~TfrmBoletoEmissao() {
    // The grid goes before the table it shows.
    delete gridTitulos;
}

bool TfrmBoletoEmissao::FocarCampos() {
    pnPesquisa->PrimeiroCampo()->setFocus();
    return true;
}

// Catches what derives from std::exception. Nothing is rolled back here, so changes an action made
// before throwing remain.
void TfrmBoletoEmissao::Executar(const std::function<void()>& Acao) {
    try {
        Acao();
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

// The period is checked before the query and before FTitulos is touched, so a refused search
// leaves the earlier list and its caption standing.
void TfrmBoletoEmissao::btProcuraClick() {
    const QDate inicio = pnPesquisa->edInicio->Data();
    const QDate fim = pnPesquisa->edFim->Data();
    // The order matters only when both dates are filled in. Equal dates pass as a one-day period,
    // and an empty date goes on to the query.
    if (fim.isValid() && inicio.isValid() && fim < inicio) {
        if (isVisible()) {
            pnPesquisa->edInicio->setFocus();
        }
        throw framework::EArgumentException(kMsgDataInicialEmissao);
    }
    framework::TConsultaComConexao abertos =
        AbrirTitulosEmAberto(pnPesquisa->TipoData(), pnPesquisa->Cliente(), inicio, fim);
    // Painting is held back while the rows are replaced. Both the normal path and the catch must
    // switch it on again, or the grid would stay frozen.
    gridTitulos->setUpdatesEnabled(false);
    try {
        CarregarTitulosEmissao(FTitulos, abertos.Consulta(), FValorAtualizado);
    } catch (...) {
        gridTitulos->setUpdatesEnabled(true);
        // The load may have stopped partway, so the grid is brought in line with whatever the
        // table now holds before the error goes on.
        gridTitulos->Recarregar();
        throw;
    }
    gridTitulos->Recarregar();
    gridTitulos->setUpdatesEnabled(true);
    const bool haLinhas = !FTitulos.IsEmpty();
    btVisualizar->setEnabled(haLinhas);
    btMarcaTudo->setEnabled(haLinhas);

    QString legenda = QStringLiteral("Títulos em aberto");
    // The period enters the caption only when both dates are valid; the customer is added on its
    // own whenever one is chosen.
    if (inicio.isValid() && fim.isValid()) {
        legenda =
            QStringLiteral("%1 | %2 de %3 a %4")
                .arg(legenda, pnPesquisa->TextoTipoData(), TPainelPesquisaBoleto::TextoData(inicio),
                     TPainelPesquisaBoleto::TextoData(fim));
    }
    if (pnPesquisa->Cliente() > 0) {
        legenda += QStringLiteral(" | ") + pnPesquisa->NomeCliente();
    }
    pgTitulos->setTabText(0, legenda);
    if (isVisible()) {
        gridTitulos->Visao()->setFocus();
    }
}

void TfrmBoletoEmissao::btMarcaTudoClick() {
    if (!FTitulos.Active()) {
        return;
    }
    // The loop moves the table's current record, so its number is kept and restored for the user's
    // place in the list.
    const int atual = FTitulos.RecNo();
    for (bool ha = FTitulos.First(); ha && !FTitulos.Eof(); ha = FTitulos.Next()) {
        FTitulos.SetValue(QStringLiteral("REC_EMITE_BOLETO"), QStringLiteral("S"));
    }
    FTitulos.MoveTo(atual);
    gridTitulos->Recarregar();
}

void TfrmBoletoEmissao::btVisualizarClick() {
    if (!FTitulos.Active() || FTitulos.IsEmpty()) {
        return;
    }
    framework::TConsultaComConexao config = AbrirConfiguracaoBoleto();
    TBoleto boleto;
    // The hook runs before Configurar, so what it sets on the new TBoleto is already there when
    // the configuration is applied.
    if (PrepararBoleto) {
        PrepararBoleto(boleto);
    }
    // The first argument tells whether a configuration row was found; the case of no row is left
    // to Configurar to report.
    boleto.Configurar(!config->Eof(), CamposDe(config.Consulta()));
    int adicionados = 0;
    // Slips are added in table order. REC_VALOR was filled by the search through FValorAtualizado,
    // so the amount is the one from the last search.
    for (bool ha = FTitulos.First(); ha && !FTitulos.Eof(); ha = FTitulos.Next()) {
        if (FTitulos.Value(QStringLiteral("REC_EMITE_BOLETO")).toString() == QLatin1String("S")) {
            boleto.AdicionarTituloEmissao(
                CamposDe(FTitulos), CamposDe(config.Consulta()),
                FTitulos.Value(QStringLiteral("REC_VALOR")).value<platform::base::Currency>(),
                true);
            ++adicionados;
        }
    }
    // The loop ends past the last row; going back to the first comes before the check so that it
    // also happens when nothing was ticked.
    FTitulos.First();
    if (adicionados == 0) {
        throw framework::EArgumentException(kMsgSelecioneTitulosEmissao);
    }
    boleto.Visualizar();
}

}  // namespace banking
