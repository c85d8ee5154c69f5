// The collection letters' list: the period and customer filters, the letters read in the list, and
// new, edit, cancel and view.
#include "finance/reports/ui/frm_carta_cobranca.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QToolBar>
#include <QVBoxLayout>
#include "finance/receivables/store/consulta_titulos.h"
#include "finance/receivables/store/titulos_receber.h"
#include "finance/reports/ui/delegado_cartas.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "platform/db/errors.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

namespace finance {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDataset;
using platform::report::TextStyle;

// Builds the controls and actions only; no data is read here. The customer combo stays empty and
// both extra actions stay disabled until Abrir fills the window and AtualizarAcoes runs.
TFrmCartaCobrancaManutencao::TFrmCartaCobrancaManutencao(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("FrmCartaCobrancaManutencao"));
    setWindowTitle(QString::fromUtf8("Cartas de Cobrança"));
    gridDados->DefinirColunas({{"CLI_RAZAOSOCIAL", QString::fromUtf8("Cliente/Razão Social"), 280},
                               {"CARTA_TIPO", QStringLiteral("Tipo Carta"), 90},
                               {"SITUACAO", QString::fromUtf8("Situação"), 90},
                               {"DT_CADASTRO", QStringLiteral("Data/hora de cadastro"), 150},
                               {"USUARIO_CADASTRO", QStringLiteral("Operador"), 110},
                               {"CANC_DTHR", QStringLiteral("Data/hora do cancelamento"), 170},
                               {"USUARIO_CANC", QStringLiteral("Operador"), 110}});
    gridDados->Visao()->setItemDelegate(new TDelegadoCartas(*gridDados, Lista));
    auto* filtro = new QWidget(pnFiltros);
    filtro->setObjectName(QStringLiteral("pnFiltroCartas"));
    auto* g = new QGridLayout(filtro);
    g->setContentsMargins(0, 0, 0, 0);
    cbCliente = new QComboBox(filtro);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    cbCliente->setMinimumWidth(260);
    edDe = new platform::ui::TEditorData(filtro);
    edDe->setObjectName(QStringLiteral("edDe"));
    edAte = new platform::ui::TEditorData(filtro);
    edAte->setObjectName(QStringLiteral("edAte"));
    cbSituacao = new QComboBox(filtro);
    cbSituacao->setObjectName(QStringLiteral("cbSituacao"));
    // The order of these entries is part of the filter: FSituacao is the index minus 1, so Todas
    // is -1, Ativas is 0 and Canceladas is 1. Inserting or reordering an entry changes what
    // AplicarFiltrosCartas sends to the query.
    cbSituacao->addItems(
        {QStringLiteral("Todas"), QStringLiteral("Ativas"), QStringLiteral("Canceladas")});
    g->addWidget(new QLabel(QStringLiteral("Cliente"), filtro), 0, 0);
    g->addWidget(cbCliente, 0, 1, 1, 3);
    g->addWidget(new QLabel(QString::fromUtf8("Período de cadastro"), filtro), 1, 0);
    g->addWidget(edDe, 1, 1);
    g->addWidget(new QLabel(QString::fromUtf8("até"), filtro), 1, 2);
    g->addWidget(edAte, 1, 3);
    g->addWidget(new QLabel(QString::fromUtf8("Situação"), filtro), 2, 0);
    g->addWidget(cbSituacao, 2, 1);
    if (auto* l = qobject_cast<QVBoxLayout*>(pnFiltros->layout()))
        l->insertWidget(0, filtro);

    // Letters are not deleted from this window: ExcluirClick is empty, and cancellation takes the
    // place of the delete command.
    cad_Excluir->setVisible(false);
    const auto acao = [this](const char* nome, const QString& texto) {
        auto* a = new QAction(texto, this);
        a->setObjectName(QLatin1String(nome));
        a->setToolTip(texto);
        a->setEnabled(false);
        // Each action goes in just before cad_Atualizar, so the calling order below is the toolbar
        // order: Visualizar, Cancelar carta, then the refresh action.
        BarraFerramenta->insertAction(cad_Atualizar, a);
        men_Manutencao->addAction(a);
        return a;
    };
    cad_Visualizar = acao("Cad_Visualizar", QStringLiteral("Visualizar"));
    cad_Cancelar = acao("cad_Cancelar", QStringLiteral("Cancelar carta"));
    // Qt does not support exceptions leaving a slot, so failures of the two actions are caught
    // here and shown as a message.
    const auto executar = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    };
    // The outer lambda copies executar, a local of this constructor, because the connection
    // outlives it; capturing it by reference would dangle.
    connect(cad_Visualizar, &QAction::triggered, this,
            [=, this] { executar([this] { Cad_VisualizarClick(); }); });
    connect(cad_Cancelar, &QAction::triggered, this,
            [=, this] { executar([this] { CancelarClick(); }); });
    // Moving to another row can change what is allowed, since cancelling depends on the situation
    // of the focused letter.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
}

TFrmCartaCobrancaManutencao::~TFrmCartaCobrancaManutencao() {
    // The controller was built over *this in Abrir, so it is dropped here, while the members and
    // overrides of this class still exist, rather than later during the destruction of the base.
    AdotarControleCadastro(nullptr);
}

// The order matters: the customer combo is filled before ExibirPeriodoAplicado looks FCliente up
// in it, and the filter fields are set before Recarregar uses them. An error while reading the
// customers leaves this method, whereas one while reading the letters is shown in the window,
// which still opens.
void TFrmCartaCobrancaManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                        bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    DefinirTituloJanela(QString::fromUtf8("Cartas de Cobrança"));
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TFrmCartaCobrancaManutencao>>(*this));
    ConfigurarExportacao(QString::fromUtf8("Cartas de Cobrança"), PodeExportar);
    framework::TCampoBusca codigo =
        framework::TCampoBusca::Criar(QStringLiteral("ID_COBRANCA"), QString::fromUtf8("Código"),
                                      framework::TModoBusca::bmInteiroExato, QString(), true);
    codigo.TextoDireto = true;
    ConfigurarBusca(
        QStringLiteral("Buscar por código ou cliente"),
        {codigo,
         framework::TCampoBusca::Criar(QStringLiteral("CLI_RAZAOSOCIAL"), QStringLiteral("Cliente"),
                                       framework::TModoBusca::bmContem, QString(), true),
         framework::TCampoBusca::Criar(QStringLiteral("CARTA_TIPO"),
                                       QStringLiteral("Tipo de carta"),
                                       framework::TModoBusca::bmContem, QString(), true)},
        true, true, {});
    platform::db::MemoryTable clientes;
    CarregarConsultaEmTabela(clientes, QStringLiteral("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, "
                                                      "CLI_SITUACAO, CLI_CNPJCPF, CLI_ENDERECO "
                                                      "from TBCLIENTE order by CLI_RAZAOSOCIAL"));
    // The blank first entry carries 0, the value FCliente has when no customer is chosen. The
    // other code relies on it being at index 0.
    cbCliente->addItem(QString(), 0);
    // Columns are read by position, so this loop depends on the select above listing the id first
    // (0) and the name second (1).
    for (int i = 0; i < clientes.RecordCount(); ++i)
        cbCliente->addItem(VariantParaTexto(clientes.ValueAt(i, 1)), clientes.ValueAt(i, 0));
    const QDate hoje = QDate::currentDate();
    FCliente = 0;
    // Both ends count, so the range covers 30 days: opened on 30 June, it starts on 1 June.
    FInicio = hoje.addDays(-29);
    FFim = hoje;
    // 0 is Ativas, not Todas, so the window opens on that situation.
    FSituacao = 0;
    ExibirPeriodoAplicado();
    try {
        Recarregar();
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
    IndicarPeriodoAplicado(FInicio, FFim);
}

// Answers 0 when there is no current row, which is why callers test for a value above 0 before
// acting on a letter.
qint64 TFrmCartaCobrancaManutencao::CartaFocada() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(QStringLiteral("ID_COBRANCA")).toLongLong();
}

// Queries with the applied filter fields, not with what is currently typed in the panel. The
// focused id is taken first because the query refills Lista; the search is reapplied before Locate
// so that the row is sought in the list as it will be shown. The grid and the actions come last,
// once the current row is settled.
void TFrmCartaCobrancaManutencao::Recarregar() {
    const qint64 atual = CartaFocada();
    ConsultarCartasCobranca(Lista, FCliente, FSituacao, FInicio, FFim);
    ReaplicarBusca();
    if (atual > 0)
        Lista.Locate({QStringLiteral("ID_COBRANCA")}, {atual});
    gridDados->Recarregar();
    AtualizarAcoes();
}

void TFrmCartaCobrancaManutencao::AtualizarAcoes() {
    const bool linha = CartaFocada() > 0;
    // FFicha is a QPointer, so it also becomes null if the editor is destroyed by some other
    // route. While an editor is open, the list commands are disabled.
    const bool livre = !FFicha;
    AtualizarAcoesCadastro(livre, livre && linha, false);
    cad_Visualizar->setEnabled(livre && linha);
    // Cancelling has no permission of its own: it needs the delete permission, plus a focused
    // letter whose situation is exactly Ativa.
    cad_Cancelar->setEnabled(
        livre && linha && PermiteAcaoCadastro(TAcaoCadastroSimples::csExcluir) &&
        VariantParaTexto(Lista.Value(QStringLiteral("SITUACAO"))) == QLatin1String("Ativa"));
}

void TFrmCartaCobrancaManutencao::AtualizarClick() {
    Recarregar();
}

void TFrmCartaCobrancaManutencao::NovoClick() {
    if (!FFicha && PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir))
        AbrirEditor(0);
}

// A stored letter is not changed: the editor opens on the customer of the focused letter, from
// where new letters can be generated.
void TFrmCartaCobrancaManutencao::EditarClick() {
    if (!FFicha && CartaFocada() > 0 && PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar))
        AbrirEditor(Lista.Value(QStringLiteral("ID_CLIENTE")).toInt());
}

void TFrmCartaCobrancaManutencao::AbrirEditor(int Cliente) {
    auto* editor = new TFrmCartaCobrancaCadastro(this);
    try {
        editor->Iniciar();
        // With 0, as passed by NovoClick, the selection is left on the first customer shown by
        // Iniciar.
        editor->SelecionarCliente(Cliente);
        // The Gerar commands of the editor store each letter themselves, so there is nothing to
        // confirm and the cancel button merely closes.
        editor->btConfirma->setVisible(false);
        editor->btCancela->setText(QStringLiteral("Fechar"));
        // Set before the editor is shown, because the closing callback reads the editor through
        // this pointer.
        FFicha = editor;
        MostrarCadastro(editor, {}, [this] {
            // Read before FFicha is cleared and the editor is closed. FFicha must then be null
            // before Recarregar or AtualizarAcoes runs, or the actions would stay disabled. The
            // query is repeated only if letters were included.
            const bool incluidos = FFicha && FFicha->RegistrosIncluidos();
            FFicha = nullptr;
            EncerrarCadastro();
            if (incluidos)
                Recarregar();
            else
                AtualizarAcoes();
        });
    } catch (...) {
        // A failure at any step above discards the editor and leaves the list without an open one,
        // then the error goes on to the caller.
        FFicha = nullptr;
        delete editor;
        throw;
    }
    AtualizarAcoes();
}

// The id is taken before the question, so the letter cancelled is the one focused at the click.
// Testing isEnabled reuses the permission and situation rules already evaluated by AtualizarAcoes.
void TFrmCartaCobrancaManutencao::CancelarClick() {
    const qint64 carta = CartaFocada();
    if (FFicha || carta <= 0 || !cad_Cancelar->isEnabled())
        return;
    // The second button is the default, so pressing Enter does not cancel the letter.
    if (TMensagemControl::ShowOkCancelar(QStringLiteral("Cancelar carta"),
                                         QStringLiteral("Deseja cancelar a carta selecionada?"),
                                         framework::MB_DEFBUTTON2) != framework::mrOk)
        return;
    CancelarCartaCobranca(framework::UsuarioSessao().Codigo(), carta);
    Recarregar();
}

void TFrmCartaCobrancaManutencao::Cad_VisualizarClick() {
    const qint64 carta = CartaFocada();
    if (FFicha || carta <= 0)
        return;
    VisualizarCartaCobranca(carta);
}

// Copies the applied filters back to the controls, the inverse of AplicarFiltrosCartas. A customer
// missing from the combo shows as the blank entry, and FSituacao 0 selects index 1, Ativas.
void TFrmCartaCobrancaManutencao::ExibirPeriodoAplicado() {
    const int i = cbCliente->findData(FCliente);
    cbCliente->setCurrentIndex(i < 0 ? 0 : i);
    edDe->DefinirData(FInicio);
    edAte->DefinirData(FFim);
    cbSituacao->setCurrentIndex(FSituacao + 1);
}

void TFrmCartaCobrancaManutencao::AplicarPeriodo() {
    AplicarFiltrosCartas();
}

void TFrmCartaCobrancaManutencao::AplicarFiltrosCartas() {
    const QDate de = edDe->Data();
    const QDate ate = edAte->Data();
    // The order is checked only when both dates are filled in; equal dates pass and give a single
    // day. The check comes before any field changes, so a rejected period leaves the applied
    // filters intact.
    if (de.isValid() && ate.isValid() && de > ate)
        throw framework::EArgumentException(
            QString::fromUtf8("A data inicial deve ser anterior ou igual à data final."));
    bool ok = false;
    int cliente = cbCliente->currentData().toInt(&ok);
    if (!ok || cbCliente->currentIndex() < 0)
        cliente = 0;
    const int situacao = cbSituacao->currentIndex() - 1;
    // Recarregar reads the fields, so they must change before it runs. The previous values are
    // kept to be restored if it throws; otherwise a later refresh would repeat the failed filters.
    // The controls keep what the user entered.
    const int antes[] = {FCliente, FSituacao};
    const QDate inicio = FInicio, fim = FFim;
    FCliente = cliente;
    FInicio = de;
    FFim = ate;
    FSituacao = situacao;
    try {
        Recarregar();
    } catch (...) {
        FCliente = antes[0];
        FSituacao = antes[1];
        FInicio = inicio;
        FFim = fim;
        throw;
    }
    // Reached only after a successful reload, so the period indicated is the one in force.
    IndicarPeriodoAplicado(FInicio, FFim);
}

void TFrmCartaCobrancaManutencao::LimparFiltrosClick() {
    framework::TfrmBasicaManutencao::LimparFiltrosClick();
    LimparFiltrosCartas();
}

// Changes only the controls; the F fields and the list stay as they are until the filters are
// applied. The situation goes to Todas, unlike the Ativas used by Abrir.
void TFrmCartaCobrancaManutencao::LimparFiltrosCartas() {
    const QDate hoje = QDate::currentDate();
    cbCliente->setCurrentIndex(0);
    edAte->DefinirData(hoje);
    edDe->DefinirData(hoje.addDays(-29));
    cbSituacao->setCurrentIndex(0);
}

bool TFrmCartaCobrancaManutencao::RegistroNoPeriodo(const platform::db::MemoryRow&) const {
    // The period is part of the query.
    return true;
}

}  // namespace finance
