/*
 * Shows service orders in a grid with a filter panel, an action bar and two detail grids for the
 * focused order's objects and phones. The constructor just builds widgets; data is first read when
 * Abrir calls FormCreate. Start-up, refresh and filter changes meet in CarregarLista, which
 * replaces Lista, restores the position, reads the details and refreshes the actions.
 * FFiltroAplicado holds the filter behind the displayed rows, so a refresh or a reopened panel
 * starts from it and not from half-edited fields. FOrdemDetalhes avoids reading the same details
 * twice, and FCarregando silences row-focus signals while the list is being swapped.
 */
#include "serviceorders/lists/ui/frm_os_geral_manutencao.h"

#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "invoicing/clientes/store/lista_clientes.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "serviceorders/general/ui/frm_os_geral_cadastro.h"
#include "serviceorders/general/ui/frm_os_geral_fechamento.h"
#include "serviceorders/general/ui/imprimir_os_geral.h"
#include "serviceorders/reports/ui/frm_comissao_os_itens.h"
#include "serviceorders/reports/ui/frm_os_geral_relatorios.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace serviceorders {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
using platform::db::MemoryTable;
namespace m = mensagens_lista_os_geral;

namespace {

// Entering a criterion's editor checks its radio button.
class TMarcarAoEntrar : public QObject {
public:
    // The QObject parent owns the filter, so installEventFilter callers need not keep or delete
    // it. Radio is only borrowed and must live as long as the editor being watched.
    TMarcarAoEntrar(QRadioButton* Radio, QObject* parent) : QObject(parent), FRadio(Radio) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn)
            FRadio->setChecked(true);
        // The base implementation returns false, so the focus event still reaches the editor.
        // Returning true here would swallow it.
        return QObject::eventFilter(o, e);
    }

private:
    QRadioButton* FRadio;
};

// A missing date gives an empty but non-null string, which stays distinct from the null QString()
// that the list's text callback returns for fields it does not format.
QString TextoData(const QVariant& v, const QString& formato) {
    if (v.isNull() || !v.isValid())
        return QStringLiteral("");
    return v.toDateTime().toString(formato);
}

// The visible text is the name and the item data is the key. CodigoDoCombo reads that data to get
// from a name to a code, and ExibirPeriodoAplicado searches it to get from a code back to its
// entry.
void PreencherCombo(QComboBox* combo, MemoryTable& t, const char* chave, const char* nome) {
    combo->clear();
    const int c = t.FieldIndex(QString::fromLatin1(chave));
    const int n = t.FieldIndex(QString::fromLatin1(nome));
    for (int i = 0; i < t.RecordCount(); ++i)
        combo->addItem(t.ValueAt(i, n).toString(), t.ValueAt(i, c));
    // Qt selects the first item when an empty combo is filled. Clearing the selection keeps that
    // first name from looking like a chosen criterion.
    combo->setCurrentIndex(-1);
}

}  // namespace

// No query runs here. The three Montar calls must all finish before the first load, because
// CarregarDetalhes uses the detail grids and the focus handlers use the actions.
TfrmOSGeralManutencao::TfrmOSGeralManutencao(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaManutencao(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmOSGeralManutencao"));
    setWindowTitle(QString::fromUtf8("Ordens de Serviço"));
    gridDados->DefinirColunas(
        {{"ID_OSGERAL", QStringLiteral("ID"), 60, platform::ui::TResumoColuna::rcContagem},
         {"APRAZO", QString::fromUtf8("À vista"), 60},
         {"SITUACAO_DESCR", QString::fromUtf8("Situação"), 80},
         {"DT_CADASTRO", QStringLiteral("Cadastro"), 100},
         {"DT_ENTRADA", QStringLiteral("Entrada"), 100},
         {"DT_FECHAMENTO", QStringLiteral("Fechada em"), 85},
         {"CLI_RAZAOSOCIAL", QString::fromUtf8("Razão Social"), 230},
         {"CLI_CNPJCPF", QStringLiteral("CNPJ / CPF"), 125},
         {"ATENDENTE", QStringLiteral("Atendente"), 120},
         {"TECNICO", QString::fromUtf8("Técnico"), 120},
         {"VL_TTOS", QStringLiteral("Valor Total R$"), 100, platform::ui::TResumoColuna::rcSoma}});
    // The callback looks up the field by name in Lista on each call instead of remembering column
    // numbers, so it still works after CarregarLista has assigned a new table to that member.
    gridDados->Modelo()->DefinirTextoCampo([this](int, int Campo, const QVariant& v) {
        const QString nome = Lista.FieldDef(Campo).name;
        // The caption asks the opposite of what the field stores: "À vista" is shown over APRAZO.
        // A stored "S" therefore displays "Não", and any other value, null included, displays
        // "Sim".
        if (nome == QLatin1String("APRAZO"))
            return v.toString() == QLatin1String("S") ? QString::fromUtf8("Não")
                                                      : QStringLiteral("Sim");
        if (nome == QLatin1String("DT_CADASTRO") || nome == QLatin1String("DT_ENTRADA"))
            return TextoData(v, QStringLiteral("dd/MM/yy hh:mm"));
        if (nome == QLatin1String("DT_FECHAMENTO"))
            return TextoData(v, QStringLiteral("dd/MM/yyyy"));
        if (nome == QLatin1String("CLI_CNPJCPF"))
            return v.isNull() ? QStringLiteral("")
                              : framework::FormatarDocumentoCadastro(v.toString());
        // A null string marks the fields that get no special text here.
        return QString();
    });
    // Picks the row colour from the status description, trimmed so that padded text still matches.
    // An invalid QColor means no special colour; it is returned for other statuses and when the
    // field is absent from Lista.
    gridDados->Modelo()->DefinirCorRegistro([this](int Posicao) {
        const int campo = Lista.FieldIndex(QStringLiteral("SITUACAO_DESCR"));
        if (campo < 0)
            return QColor();
        const QString s = Lista.ValueAt(Posicao, campo).toString().trimmed();
        if (s == QLatin1String("Entregue"))
            return QColor(0x12, 0x37, 0x54);
        if (s == QLatin1String("Fechado"))
            return QColor(0x17, 0x64, 0x47);
        if (s == QLatin1String("Cancelado"))
            return QColor(0xAB, 0x28, 0x36);
        return QColor();
    });
    MontarFiltros();
    MontarAcoes();
    MontarDetalhes();
}

TfrmOSGeralManutencao::~TfrmOSGeralManutencao() = default;

TfrmOSGeralCadastro* TfrmOSGeralManutencao::Ficha() const {
    return FFicha;
}
TfrmOSGeralFechamento* TfrmOSGeralManutencao::Fechamento() const {
    return FFechamento;
}
TfrmOSGeralImpressao* TfrmOSGeralManutencao::SeletorImpressao() const {
    return FSeletorImpressao;
}

// Rows 0 to 3 pair a radio button with its editor, and the radios share one group, so a single
// criterion is active at a time. Row 4 holds the period, which is a separate check box and can be
// combined with any of them.
void TfrmOSGeralManutencao::MontarFiltros() {
    auto* filtro = new QWidget(pnFiltros);
    filtro->setObjectName(QStringLiteral("pnFiltroOSGeral"));
    auto* grade = new QGridLayout(filtro);
    grade->setContentsMargins(0, 0, 0, 0);
    auto* grupo = new QButtonGroup(this);
    const auto radio = [&](const char* nome, const QString& texto, int linha) {
        auto* r = new QRadioButton(texto, filtro);
        r->setObjectName(QString::fromLatin1(nome));
        // A QButtonGroup is exclusive by default, so checking one radio unchecks the others.
        // AplicarPeriodo relies on this when it tests them in turn.
        grupo->addButton(r);
        grade->addWidget(r, linha, 0);
        return r;
    };
    rbNumero = radio("rbNumero", QString::fromUtf8("Número da OS :"), 0);
    rbCliente = radio("rbCliente", QStringLiteral("Cliente :"), 1);
    rbAtendente = radio("rbAtendente", QStringLiteral("Atendente:"), 2);
    rbTecnico = radio("rbTecnico", QString::fromUtf8("Técnico:"), 3);
    edtNumeroOS = new QLineEdit(filtro);
    edtNumeroOS->setObjectName(QStringLiteral("edtNumeroOS"));
    grade->addWidget(edtNumeroOS, 0, 1, 1, 3);
    const auto combo = [&](const char* nome, int linha) {
        auto* c = new QComboBox(filtro);
        c->setObjectName(QString::fromLatin1(nome));
        c->setEditable(true);
        // The user may type a name instead of picking it. NoInsert keeps typed text from becoming
        // a new entry, which would have no key in its item data.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumWidth(300);
        grade->addWidget(c, linha, 1, 1, 3);
        return c;
    };
    edtCliente = combo("edtCliente", 1);
    edtAtendente = combo("edtAtendente", 2);
    edtTecnico = combo("edtTecnico", 3);
    edtNumeroOS->installEventFilter(new TMarcarAoEntrar(rbNumero, this));
    edtCliente->installEventFilter(new TMarcarAoEntrar(rbCliente, this));
    edtAtendente->installEventFilter(new TMarcarAoEntrar(rbAtendente, this));
    edtTecnico->installEventFilter(new TMarcarAoEntrar(rbTecnico, this));
    chkPeriodo = new QCheckBox(QStringLiteral("Periodo"), filtro);
    chkPeriodo->setObjectName(QStringLiteral("chkPeriodo"));
    cbCampoData = new QComboBox(filtro);
    cbCampoData->setObjectName(QStringLiteral("cbCampoData"));
    // The order of these entries is part of the logic: AplicarPeriodo casts the index to
    // TCampoDataOSGeral and ExibirPeriodoAplicado does the reverse. Reordering them without the
    // enum would filter on the wrong date.
    cbCampoData->addItems(
        {QStringLiteral("Entrada"), QStringLiteral("Cadastro"), QStringLiteral("Fechamento")});
    edtDataInicial = new platform::ui::TEditorData(filtro);
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    edtDataFinal = new platform::ui::TEditorData(filtro);
    edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    grade->addWidget(chkPeriodo, 4, 0);
    grade->addWidget(cbCampoData, 4, 1);
    auto* datas = new QHBoxLayout;
    datas->addWidget(edtDataInicial);
    datas->addWidget(new QLabel(QString::fromUtf8("até"), filtro));
    datas->addWidget(edtDataFinal);
    grade->addLayout(datas, 4, 2, 1, 2);
    // Editing either date ticks the period box for the user. Code that fills the dates itself
    // blocks these signals first, otherwise merely showing or clearing the panel would switch the
    // period on.
    for (platform::ui::TEditorData* e : {edtDataInicial, edtDataFinal})
        connect(e, &QDateEdit::dateChanged, this, [this] { chkPeriodo->setChecked(true); });
    rbNumero->setChecked(true);
    if (auto* layout = qobject_cast<QVBoxLayout*>(pnFiltros->layout()))
        layout->insertWidget(0, filtro);
}

// Actions made by the helper start disabled, and the report actions are enabled again right after
// creation. The inherited cad_ actions are reused, with cad_Excluir relabelled as the cancelling
// of an order.
void TfrmOSGeralManutencao::MontarAcoes() {
    const auto acao = [this](const char* nome, const QString& texto) {
        auto* a = new QAction(texto, this);
        a->setObjectName(QString::fromLatin1(nome));
        a->setToolTip(texto);
        a->setEnabled(false);
        BarraFerramenta->addAction(a);
        return a;
    };
    cad_Excluir->setText(QStringLiteral("Cancelar OS"));
    cad_fecharOS = acao("cad_fecharOS", QStringLiteral("Fechar O.S."));
    cad_RetornaOS = acao("cad_RetornaOS", QStringLiteral("Retornar OS"));
    cad_Exportar_NF = acao("cad_Exportar_NF", QStringLiteral("Exportar para nota fiscal"));
    cad_imprimir = acao("cad_imprimir", QStringLiteral("Ordem Selecionada"));
    cad_imprimir->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    cad_recibo = acao("cad_recibo", QStringLiteral("Recibo de entrega do Objeto"));
    // The reports, each opened under the right of "btnOrdemServicos".
    const auto relatorio = [this, &acao](const char* nome, const QString& texto,
                                         framework::TfrmBasicaRelatorioAba* (*abrir)(QWidget*)) {
        QAction* a = acao(nome, texto);
        // Reports receive just the window as owner and take nothing from the selected row, so they
        // stay available with an empty list.
        a->setEnabled(true);
        // The function pointer is captured by value because the slot runs long after this builder
        // has returned.
        connect(a, &QAction::triggered, this, [this, abrir] {
            try {
                abrir(window());
            } catch (const std::exception& e) {
                // Exceptions must not leave a slot, since Qt does not support them passing through
                // its event loop. The failure is shown here instead.
                TMensagemControl::ShowErro(platform::db::ErrorText(e));
            }
        });
        return a;
    };
    cad_relatorio =
        relatorio("cad_relatorio", QString::fromUtf8("Relatório"), &AbrirRelatorioOSGeral);
    cad_relatorio_itens =
        relatorio("cad_relatorio_itens", QString::fromUtf8("Relatório de Produtos e Serviços"),
                  &AbrirRelatorioItensOSGeral);
    cad_relatorio_objetos =
        relatorio("cad_relatorio_objetos", QString::fromUtf8("Relatório de Objetos"),
                  &AbrirRelatorioObjetosOSGeral);
    dxBarButton5 = relatorio("dxBarButton5", QString::fromUtf8("Relatório de Deslocamentos"),
                             &AbrirRelatorioDeslocamentosOSGeral);
    // The lambda captures nothing, so it can convert to the plain function pointer that the helper
    // takes. The cast gives it the exact return type that this pointer requires.
    cad_comissao_itens =
        relatorio("cad_comissao_itens", QString::fromUtf8("Comissão por item"), [](QWidget* dono) {
            return static_cast<framework::TfrmBasicaRelatorioAba*>(
                TfrmComissaoOSItens::AbrirComissao(dono, framework::UsuarioSessao(), false));
        });
    dxBarButton3 =
        relatorio("dxBarButton3", QString::fromUtf8("Comissão por total"), [](QWidget* dono) {
            return static_cast<framework::TfrmBasicaRelatorioAba*>(
                TfrmComissaoOSItens::AbrirTotal(dono, framework::UsuarioSessao()));
        });
    // Failures not handled by an action reach the message service's failure dialog.
    const auto ligar = [this](QAction* a, void (TfrmOSGeralManutencao::*f)()) {
        // Each handler is stored as a member pointer and called on this object, so one try block
        // serves all the actions wired below and the handlers may simply throw.
        connect(a, &QAction::triggered, this, [this, f] {
            try {
                (this->*f)();
            } catch (const std::exception& e) {
                TMensagemControl::ShowErro(platform::db::ErrorText(e));
            }
        });
    };
    ligar(cad_Novo, &TfrmOSGeralManutencao::cad_NovoExecute);
    ligar(cad_Editar, &TfrmOSGeralManutencao::cad_EditarExecute);
    ligar(cad_Excluir, &TfrmOSGeralManutencao::cad_ExcluirExecute);
    ligar(cad_Atualizar, &TfrmOSGeralManutencao::RecarregarLista);
    ligar(cad_fecharOS, &TfrmOSGeralManutencao::cad_fecharOSClick);
    ligar(cad_RetornaOS, &TfrmOSGeralManutencao::cad_RetornaOSClick);
    ligar(cad_Exportar_NF, &TfrmOSGeralManutencao::cad_Exportar_NFClick);
    ligar(cad_imprimir, &TfrmOSGeralManutencao::cad_imprimirClick);
    ligar(cad_recibo, &TfrmOSGeralManutencao::cad_reciboClick);
    // A double click goes through the edit action instead of calling its handler directly, so it
    // obeys the same enabled state and gets the same error handling.
    connect(gridDados, &platform::ui::TGradeDados::duploClique, this, [this] {
        if (cad_Editar->isEnabled())
            cad_Editar->trigger();
    });
    // While CarregarLista swaps the table, the grid may report focus on rows that are only passing
    // positions. Ignoring those avoids detail queries for them; CarregarLista reads the details
    // itself at the end.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this, [this] {
        if (FCarregando)
            return;
        CarregarDetalhes();
        AtualizarAcoes();
    });
}

void TfrmOSGeralManutencao::MontarDetalhes() {
    grdObjetos = new platform::ui::TGradeDados(qryObjeto, this);
    grdObjetos->setObjectName(QStringLiteral("grdObjetos"));
    grdObjetos->DefinirColunas({{"DESCRICAO", QStringLiteral("Objeto"), 200},
                                {"PROBLEMA", QStringLiteral("Problema"), 200},
                                {"OBSERVACAO", QStringLiteral("Obs. da entrada"), 160},
                                {"DT_ENTREGA", QStringLiteral("Entrega"), 85},
                                {"OBSERVACAO_ENTREGA", QStringLiteral("Obs. da entrega"), 160},
                                {"DT_GARANTIA", QStringLiteral("Garantia"), 85}});
    grdTelefones = new platform::ui::TGradeDados(qryTelefone, this);
    grdTelefones->setObjectName(QStringLiteral("grdTelefones"));
    grdTelefones->DefinirColunas({{"CLIF_FONE", QStringLiteral("Telefone"), 130},
                                  {"CLIF_TIPO", QStringLiteral("Tipo"), 100},
                                  {"CLIF_RAMAL", QStringLiteral("Ramal"), 60},
                                  {"CLIF_CONTATO", QStringLiteral("Contato"), 140}});
    for (platform::ui::TGradeDados* g : {grdObjetos, grdTelefones})
        connect(g, &platform::ui::TGradeDados::duploClique, this, [this] {
            if (cad_Editar->isEnabled())
                cad_Editar->trigger();
        });
    // Moving to another object changes nothing in the details already read, so only the actions
    // are evaluated again.
    connect(grdObjetos, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
    auto* detalhes = new QSplitter(Qt::Horizontal, this);
    detalhes->addWidget(grdObjetos);
    detalhes->addWidget(grdTelefones);
    detalhes->setMaximumHeight(180);
    // The position is taken from the order grid's own index, which puts the details directly below
    // it without depending on what else the layout holds.
    if (auto* l = qobject_cast<QBoxLayout*>(gridDados->parentWidget()->layout())) {
        const int i = l->indexOf(gridDados);
        l->insertWidget(i + 1, detalhes);
    }
    // The green and red repeat the row colours set in the constructor: #176447 is QColor(0x17,
    // 0x64, 0x47) and #AB2836 is QColor(0xAB, 0x28, 0x36). Change both places together or the
    // legend will stop matching the rows.
    lbLegenda = new QLabel(
        QStringLiteral("<span style=\"color:#000000\">&#9632; Abertas</span>&nbsp;&nbsp;"
                       "<span style=\"color:#176447\">&#9632; Fechadas</span>&nbsp;&nbsp;"
                       "<span style=\"color:#AB2836\">&#9632; Canceladas</span>"),
        this);
    lbLegenda->setObjectName(QStringLiteral("lbLegenda"));
    if (auto* l = qobject_cast<QBoxLayout*>(lbStatusMensagem->parentWidget()->layout()))
        l->addWidget(lbLegenda);
}

// FormCreate comes last because it queries the database and fills the grid, which needs the base
// window to be opened with its permissions first.
void TfrmOSGeralManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                  bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    ConfigurarExportacao(QString::fromUtf8("Ordens de Serviço"), PodeExportar);
    FormCreate();
}

// The order matters: the combos must hold their entries before ExibirPeriodoAplicado looks codes
// up in them, and FFiltroAplicado must be set before that call because it is what the call
// displays.
void TfrmOSGeralManutencao::FormCreate() {
    invoicing::CarregarListaClientes(ClientesFiltro, false);
    ListarUsuariosOSGeral(FDefinicao, AtendentesFiltro, TecnicosFiltro);
    PreencherCombo(edtCliente, ClientesFiltro, "CLI_IDCLIENTE", "CLI_RAZAOSOCIAL");
    PreencherCombo(edtAtendente, AtendentesFiltro, "USU_IDUSUARIO", "USU_NOME");
    PreencherCombo(edtTecnico, TecnicosFiltro, "USU_IDUSUARIO", "USU_NOME");
    const platform::base::TDateTime hoje = platform::base::DateToTDateTime(QDate::currentDate());
    // The first list is limited by entry date, from the default period start up to today, with no
    // other criterion.
    TFiltroOSGeral f;
    f.UsarPeriodo = true;
    f.CampoData = TCampoDataOSGeral::Entrada;
    f.Fim = hoje;
    f.Inicio = framework::InicioPeriodoPadrao(hoje);
    FFiltroAplicado = f;
    ExibirPeriodoAplicado();
    CarregarLista(f, 0);
    ConfigurarBusca(
        QString::fromUtf8("Buscar por número da OS ou cliente"),
        {framework::TCampoBusca::Criar(QStringLiteral("ID_OSGERAL"),
                                       QString::fromUtf8("Número da OS"),
                                       framework::TModoBusca::bmInteiroExato, QString(), true),
         framework::TCampoBusca::Criar(QStringLiteral("CLI_RAZAOSOCIAL"), QStringLiteral("Cliente"),
                                       framework::TModoBusca::bmContem, QString(), true)},
        true, true, {});
    IndicarPeriodoAplicado(platform::base::TDateTimeToDate(f.Inicio),
                           platform::base::TDateTimeToDate(f.Fim));
}

// Returns 0 when there is no current row, so callers test for a value above zero before reading
// other fields of Lista.
int TfrmOSGeralManutencao::OrdemSelecionada() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(QStringLiteral("ID_OSGERAL")).toInt();
}

// The status code of the current order, trimmed for comparison, or an empty string when no order
// is selected.
QString TfrmOSGeralManutencao::Situacao() const {
    return OrdemSelecionada() > 0 ? Lista.Value(QStringLiteral("SITUACAO")).toString().trimmed()
                                  : QString();
}

// Ordem is the order to focus afterwards; 0 leaves the first row. The query fills a local table
// first, so if it throws, Lista and the grid still show the previous rows.
void TfrmOSGeralManutencao::CarregarLista(const TFiltroOSGeral& Filtro, int Ordem) {
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(FDefinicao);
    platform::db::Query q(*c);
    ConsultarListaOSGeral(q, Filtro);
    MemoryTable t;
    // The rows are copied into memory so that the query and connection can be closed before any
    // interface work starts.
    t.CopyFrom(q);
    q.Close();
    c->Close();
    FCarregando = true;
    Lista = t;
    // The display format belongs to the field definition inside the table, so it is set again
    // after each replacement of Lista.
    if (Lista.FieldIndex(QStringLiteral("VL_TTOS")) >= 0)
        Lista.FieldDefRef(QStringLiteral("VL_TTOS")).displayFormat = QStringLiteral("#,##0.00");
    ReaplicarBusca();
    Lista.First();
    if (Ordem > 0)
        Lista.Locate({QStringLiteral("ID_OSGERAL")}, {Ordem});
    gridDados->Recarregar();
    FCarregando = false;
    // OrdemSelecionada gives 0 for no row, so -1 forces a fresh read. If order 57 was focused
    // before a refresh and still is, CarregarDetalhes would otherwise see 57 again and keep the
    // old objects and phones.
    FOrdemDetalhes = -1;
    CarregarDetalhes();
    AtualizarAcoes();
}

// Uses the applied filter, not the current panel contents. The selected order is read as an
// argument, before Lista is replaced, so the focus can return to it.
void TfrmOSGeralManutencao::RecarregarLista() {
    if (Lista.Active())
        CarregarLista(FFiltroAplicado, OrdemSelecionada());
}

// Does nothing when the focused order is the one already shown, which makes it cheap to call on
// each focus change.
void TfrmOSGeralManutencao::CarregarDetalhes() {
    const int ordem = OrdemSelecionada();
    if (ordem == FOrdemDetalhes)
        return;
    FOrdemDetalhes = ordem;
    // With no order selected both ids are passed as 0, and Lista is not read for a customer
    // because it has no current row.
    ConsultarDetalhesOSGeral(FDefinicao, ordem,
                             ordem > 0 ? Lista.Value(QStringLiteral("ID_CLIENTE")).toInt() : 0,
                             qryTelefone, qryObjeto);
    grdObjetos->Recarregar();
    grdTelefones->Recarregar();
}

bool TfrmOSGeralManutencao::RegistroNoPeriodo(const platform::db::MemoryRow&) const {
    // The rows are read for the filter already.
    return true;
}

void TfrmOSGeralManutencao::showEvent(QShowEvent* Evento) {
    framework::TfrmBasicaManutencao::showEvent(Evento);
    AtualizarAcoes();
}

// Closing is refused while the order form, the closing form or the print selector is set, before
// the base class is asked.
bool TfrmOSGeralManutencao::PodeFechar() const {
    return !FFicha && !FFechamento && !FSeletorImpressao &&
           framework::TfrmBasicaManutencao::PodeFechar();
}

// Works from the visible text, because in an editable combo the current index may not follow what
// was typed. The whole name must match, ignoring case: "maria souza" finds "Maria Souza", but
// "maria" does not. Returns 0 when nothing matches; among equal names the first entry is used.
int TfrmOSGeralManutencao::CodigoDoCombo(QComboBox* Combo) {
    const QString texto = Combo->currentText().trimmed();
    const int i = Combo->findText(texto, Qt::MatchFixedString);
    return i < 0 ? 0 : Combo->itemData(i).toInt();
}

// Rewrites the panel from FFiltroAplicado, dropping edits that were never applied. The number
// radio is the default, and a customer, attendant or technician code in the filter then moves the
// choice to its own radio.
void TfrmOSGeralManutencao::ExibirPeriodoAplicado() {
    const TFiltroOSGeral& f = FFiltroAplicado;
    edtNumeroOS->setText(f.Ordem > 0 ? QString::number(f.Ordem) : QString());
    for (QComboBox* c : {edtCliente, edtAtendente, edtTecnico}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    rbNumero->setChecked(true);
    const auto mostrar = [](QComboBox* c, QRadioButton* r, int codigo) {
        c->setCurrentIndex(c->findData(codigo));
        r->setChecked(true);
    };
    if (f.Cliente > 0)
        mostrar(edtCliente, rbCliente, f.Cliente);
    else if (f.Atendente > 0)
        mostrar(edtAtendente, rbAtendente, f.Atendente);
    else if (f.Tecnico > 0)
        mostrar(edtTecnico, rbTecnico, f.Tecnico);
    cbCampoData->setCurrentIndex(int(f.CampoData));
    const QDate hoje = QDate::currentDate();
    const bool periodo = f.UsarPeriodo;
    {
        // The blockers keep the dateChanged handler from ticking the period box. Without a period
        // the editors suggest 30 days counting today: on 30 June the start is 30 - 29, so 1 June.
        const QSignalBlocker a(edtDataInicial), b(edtDataFinal);
        edtDataFinal->DefinirData(periodo ? platform::base::TDateTimeToDate(f.Fim) : hoje);
        edtDataInicial->DefinirData(periodo ? platform::base::TDateTimeToDate(f.Inicio)
                                            : hoje.addDays(-29));
    }
    chkPeriodo->setChecked(periodo);
}

// The panel is refreshed before the base class shows it, and only on opening. isHidden is used
// because it reports the panel's own state even when the window is not visible.
void TfrmOSGeralManutencao::AlternarFiltrosClick() {
    const bool abrindo = pnFiltros->isHidden();
    if (abrindo)
        ExibirPeriodoAplicado();
    framework::TfrmBasicaManutencao::AlternarFiltrosClick();
    if (pnFiltros->isHidden())
        return;
    // Focus goes to the editor of the checked criterion. Since entering an editor checks its
    // radio, focusing a different one would change the selection.
    if (rbCliente->isChecked())
        edtCliente->setFocus();
    else if (rbAtendente->isChecked())
        edtAtendente->setFocus();
    else if (rbTecnico->isChecked())
        edtTecnico->setFocus();
    else
        edtNumeroOS->setFocus();
}

// This override resets the editors and leaves FFiltroAplicado alone, so a refresh still uses the
// previous filter until a new one is applied.
void TfrmOSGeralManutencao::LimparFiltrosClick() {
    framework::TfrmBasicaManutencao::LimparFiltrosClick();
    edtNumeroOS->clear();
    for (QComboBox* c : {edtCliente, edtAtendente, edtTecnico}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    rbNumero->setChecked(true);
    cbCampoData->setCurrentIndex(0);
    const QDate hoje = QDate::currentDate();
    // The blockers last until the function returns, so restoring the default dates does not tick
    // the period box.
    const QSignalBlocker a(edtDataInicial), b(edtDataFinal);
    edtDataFinal->DefinirData(hoje);
    edtDataInicial->DefinirData(hoje.addDays(-29));
    chkPeriodo->setChecked(false);
}

// Builds a new filter from the checked criterion plus the optional period. A blank editor adds no
// criterion, while a name that matches no entry throws, so a mistyped name is reported instead of
// being ignored. Throwing happens before any load, leaving the list as it was.
void TfrmOSGeralManutencao::AplicarPeriodo() {
    TFiltroOSGeral f;
    bool numero = false;
    // numero becomes false for blank, non-numeric or overflowing text, and the order number is
    // then left out of the filter.
    const int ordem = edtNumeroOS->text().trimmed().toInt(&numero);
    const auto criterio = [](QComboBox* c) { return !c->currentText().trimmed().isEmpty(); };
    if (rbNumero->isChecked() && numero && ordem > 0) {
        f.Ordem = ordem;
    } else if (rbCliente->isChecked() && criterio(edtCliente)) {
        f.Cliente = CodigoDoCombo(edtCliente);
        if (f.Cliente <= 0)
            throw framework::EArgumentException(m::kClienteNaoInformado);
    } else if (rbAtendente->isChecked() && criterio(edtAtendente)) {
        f.Atendente = CodigoDoCombo(edtAtendente);
        if (f.Atendente <= 0)
            throw framework::EArgumentException(m::kAtendenteNaoInformado);
    } else if (rbTecnico->isChecked() && criterio(edtTecnico)) {
        f.Tecnico = CodigoDoCombo(edtTecnico);
        if (f.Tecnico < 1)
            throw framework::EArgumentException(m::kTecnicoNaoInformado);
    }
    if (chkPeriodo->isChecked()) {
        const QDate inicio = edtDataInicial->Data(), fim = edtDataFinal->Data();
        // Each check moves the focus to the offending editor before throwing, so the user lands
        // where the correction is needed. Both dates must be valid before they are compared.
        if (!inicio.isValid()) {
            edtDataInicial->setFocus();
            throw framework::EArgumentException(m::kDataInicial);
        }
        if (!fim.isValid()) {
            edtDataFinal->setFocus();
            throw framework::EArgumentException(m::kDataFinal);
        }
        // Equal dates pass, which allows a period of a single day.
        if (inicio > fim) {
            edtDataInicial->setFocus();
            throw framework::EArgumentException(m::kDataOrdem);
        }
        // With no date field chosen the index is -1 and the period is left off; max then turns -1
        // into 0 so that the cast still yields a listed entry.
        f.UsarPeriodo = cbCampoData->currentIndex() >= 0;
        f.CampoData = static_cast<TCampoDataOSGeral>(std::max(0, cbCampoData->currentIndex()));
        f.Inicio = platform::base::DateToTDateTime(inicio);
        f.Fim = platform::base::DateToTDateTime(fim);
    }
    // The filter is stored only after the load succeeds. If the query throws, FFiltroAplicado
    // still describes the rows on screen, and both refresh and the panel stay consistent with
    // them.
    CarregarLista(f, OrdemSelecionada());
    FFiltroAplicado = f;
    // The indicator follows the filter just applied; two invalid dates stand for a list without a
    // period.
    if (f.UsarPeriodo)
        IndicarPeriodoAplicado(platform::base::TDateTimeToDate(f.Inicio),
                               platform::base::TDateTimeToDate(f.Fim));
    else
        IndicarPeriodoAplicado(QDate(), QDate());
}

}  // namespace serviceorders
