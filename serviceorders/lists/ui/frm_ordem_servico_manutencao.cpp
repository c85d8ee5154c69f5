/*
 * Runs the maintenance window of the workshop's service orders: a filtered list from which orders
 * are created, edited, deleted, printed and exported to an invoice. The applied criterion lives in
 * FFiltro and the rows in Lista; Consultar is the one place that replaces the rows, and refreshes
 * after an edit, deletion or export go through it. AtualizarAcoes then derives the enabled actions
 * from the current row, the user's rights and whether an embedded form is showing. Abrir has to be
 * called after construction, since it loads the customers and runs the first query.
 */
#include "serviceorders/lists/ui/frm_ordem_servico_manutencao.h"

#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "invoicing/clientes/store/lista_clientes.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/report/display_format.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"
#include "serviceorders/reports/ui/frm_listagem_os_mecanica.h"
#include "serviceorders/workshop/store/exportacao_os_mecanica_firedac.h"
#include "serviceorders/workshop/store/gravacao_os_mecanica_firedac.h"
#include "serviceorders/workshop/ui/frm_ordem_servico_cadastro.h"
#include "serviceorders/workshop/ui/frm_ordem_servico_impressao.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace serviceorders {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
namespace msg = mensagens_manutencao_os_mecanica;

namespace {

// Holder shared by all windows of this class. While it is empty, printing opens the standard
// preview.
TfrmOrdemServicoManutencao::TPrevia& Previa() {
    static TfrmOrdemServicoManutencao::TPrevia p;
    return p;
}

// Same arrangement for the listing report: while it is empty, btnOrdensServicoClick opens the
// standard tab.
std::function<void()>& AberturaListagem() {
    static std::function<void()> f;
    return f;
}

// Esc clears the editor.
class TLimparComEsc : public QObject {
public:
    using QObject::QObject;

protected:
    // Esc is consumed only when there is something to clear, so a second Esc on an empty editor
    // goes on to its usual handling. A combo box counts as cleared at index 0 or below.
    bool eventFilter(QObject* Objeto, QEvent* Evento) override {
        if (Evento->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Escape) {
            if (auto* l = qobject_cast<QLineEdit*>(Objeto); l && !l->text().isEmpty()) {
                l->clear();
                return true;
            }
            if (auto* c = qobject_cast<QComboBox*>(Objeto); c && c->currentIndex() > 0) {
                c->setCurrentIndex(0);
                return true;
            }
        }
        return false;
    }
};

}  // namespace

// Replaces the preview for every window of the class, open ones included, because it is looked up
// at the moment of printing. An empty function brings the standard preview back.
void TfrmOrdemServicoManutencao::DefinirPrevia(TPrevia P) {
    Previa() = std::move(P);
}

// Takes effect on the next click of the report menu, and an empty function restores the standard
// listing.
void TfrmOrdemServicoManutencao::DefinirAberturaListagem(std::function<void()> Abrir) {
    AberturaListagem() = std::move(Abrir);
}

// Builds the columns, the filter panel and the actions and connects them, but reads no data. The
// editors are created together with their radio buttons, so the enabled state is settled only once
// all of them exist.
TfrmOrdemServicoManutencao::TfrmOrdemServicoManutencao(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaManutencao(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmOrdemServicoManutencao"));
    setWindowTitle(QString::fromUtf8("Ordens de Serviço Mecânica"));
    gridDados->DefinirColunas({{"ID_ORDEMSERVICO", QString::fromUtf8("Número"), 70},
                               {"SITUACAO_DESCR", QString::fromUtf8("Situação"), 80},
                               {"REQUISICAO", QString::fromUtf8("Requisição"), 90},
                               {"RAZAO_SOCIAL", QStringLiteral("Cliente"), 240},
                               {"CNPJ_CPF", QStringLiteral("CNPJ / CPF"), 130},
                               {"VL_TOTALOS", QStringLiteral("Total"), 90},
                               {"ENDERECO", QString::fromUtf8("Endereço"), 240,
                                platform::ui::TResumoColuna::rcNenhum, true},
                               {"DT_ENTRADA", QStringLiteral("Entrada"), 85},
                               {"DT_CADASTRO", QStringLiteral("Cadastro"), 85},
                               {"DT_ENTREGA", QStringLiteral("Entrega"), 85},
                               {"DT_FECHAMENTO", QStringLiteral("Fechamento"), 85},
                               {"PLACA", QStringLiteral("Placa"), 75},
                               {"CARRO", QString::fromUtf8("Veículo"), 220}});
    DefinirSelecaoMultipla(true);
    // Supplies the text of the two fields that need their own formatting, the document mask and
    // the money in Brazilian notation. Null values and all other fields answer a null string.
    gridDados->Modelo()->DefinirTextoCampo([this](int, int Campo, const QVariant& v) {
        if (v.isNull())
            return QString();
        const QString nome = Lista.FieldDef(Campo).name;
        if (nome == QLatin1String("CNPJ_CPF"))
            return framework::FormatarDocumentoCadastro(v.toString());
        if (nome == QLatin1String("VL_TOTALOS"))
            return platform::report::FormatFloat(QStringLiteral("##,#0.00"),
                                                 v.value<platform::base::Currency>(),
                                                 platform::base::TFormatSettings::Brazilian());
        return QString();
    });
    // Colours a row by its situation code: navy for E, green for F, red for C. Any other code, or
    // a list without the column, answers an invalid QColor. The code is trimmed so that padding
    // blanks do not defeat the comparison.
    gridDados->Modelo()->DefinirCorRegistro([this](int Posicao) {
        const int campo = Lista.FieldIndex(QStringLiteral("FL_SITUACAO"));
        if (campo < 0)
            return QColor();
        const QString s = Lista.ValueAt(Posicao, campo).toString().trimmed();
        if (s == QLatin1String("E"))
            return QColor(0, 0, 128);
        if (s == QLatin1String("F"))
            return QColor(0, 128, 0);
        if (s == QLatin1String("C"))
            return QColor(Qt::red);
        return QColor();
    });

    auto* filtro = new QWidget(pnFiltros);
    filtro->setObjectName(QStringLiteral("pnFiltroOSMecanica"));
    auto* grade = new QGridLayout(filtro);
    grade->setContentsMargins(0, 0, 0, 0);
    // A button group is exclusive by default, so checking one criterion unchecks the previous one
    // and both toggles pass through LiberarControlesOpcao.
    auto* grupo = new QButtonGroup(this);
    // Receives the member by reference and fills it in, then puts the button in column 0 of the
    // given row; its editor is added separately in the columns beside it.
    const auto radio = [&](QRadioButton*& r, const char* nome, const char* texto, int linha) {
        r = new QRadioButton(QString::fromUtf8(texto), filtro);
        r->setObjectName(QString::fromLatin1(nome));
        grupo->addButton(r);
        grade->addWidget(r, linha, 0);
        connect(r, &QRadioButton::toggled, this, [this] { LiberarControlesOpcao(); });
    };
    // One filter object serves both editors it is installed on, and the window owns it as parent.
    auto* esc = new TLimparComEsc(this);
    radio(rbtNumeroOS, "rbtNumeroOS", "Número da OS :", 0);
    edtNumeroOS = new QSpinBox(filtro);
    edtNumeroOS->setObjectName(QStringLiteral("edtNumeroOS"));
    // Zero stands for "no number"; AplicarPeriodo refuses it when this criterion is chosen.
    edtNumeroOS->setRange(0, 999999999);
    edtNumeroOS->setDisplayIntegerBase(10);
    connect(edtNumeroOS, &QSpinBox::textChanged, this,
            [this] { edtNumeroOS->setSpecialValueText(QString()); });
    grade->addWidget(edtNumeroOS, 0, 1, 1, 3);
    radio(rbtNumeroRequisicao, "rbtNumeroRequisicao", "Número Requisição :", 1);
    edtNumeroRequisicao = new QLineEdit(filtro);
    edtNumeroRequisicao->setObjectName(QStringLiteral("edtNumeroRequisicao"));
    edtNumeroRequisicao->installEventFilter(esc);
    // Turns typed text into capitals. setText does not emit textEdited, so the handler does not
    // call itself, but it does move the cursor to the end, which is why the position is saved and
    // put back. Text set by the program is not changed.
    connect(edtNumeroRequisicao, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int c = edtNumeroRequisicao->cursorPosition();
            edtNumeroRequisicao->setText(t.toUpper());
            edtNumeroRequisicao->setCursorPosition(c);
        }
    });
    grade->addWidget(edtNumeroRequisicao, 1, 1, 1, 3);
    radio(rbtPlacaCarro, "rbtPlacaCarro", "Placa do carro :", 2);
    edtPlacaCarro = new QLineEdit(filtro);
    edtPlacaCarro->setObjectName(QStringLiteral("edtPlacaCarro"));
    grade->addWidget(edtPlacaCarro, 2, 1, 1, 3);
    radio(rbtCliente, "rbtCliente", "Cliente :", 3);
    edtCliente = new registrations::TLookupCodigo(filtro);
    edtCliente->setObjectName(QStringLiteral("edtCliente"));
    edtCliente->setMinimumWidth(320);
    edtCliente->installEventFilter(esc);
    grade->addWidget(edtCliente, 3, 1, 1, 3);
    radio(rbtData, "rbtData", "Data :", 4);
    edtDataTipo = new QComboBox(filtro);
    edtDataTipo->setObjectName(QStringLiteral("edtDataTipo"));
    // The order must match TCampoDataOSMecanica, because the index is cast to the enum in
    // AplicarPeriodo and back in ExibirPeriodoAplicado. Index 2, for instance, is Entrega in both.
    edtDataTipo->addItems({QStringLiteral("Entrada"), QStringLiteral("Cadastro"),
                           QStringLiteral("Entrega"), QStringLiteral("Fechamento")});
    grade->addWidget(edtDataTipo, 4, 1, 1, 3);
    edtDataInicial = new platform::ui::TEditorData(filtro);
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    edtDataFinal = new platform::ui::TEditorData(filtro);
    edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    grade->addWidget(edtDataInicial, 5, 1);
    grade->addWidget(new QLabel(QString::fromUtf8("até"), filtro), 5, 2);
    grade->addWidget(edtDataFinal, 5, 3);
    // Date is the criterion a new window starts with. It is checked after the date editors exist
    // because the toggle reaches them at once.
    rbtData->setChecked(true);
    // Puts this panel above whatever the base window already placed in the filter area.
    if (auto* layout = qobject_cast<QVBoxLayout*>(pnFiltros->layout()))
        layout->insertWidget(0, filtro);
    LiberarControlesOpcao();

    // Creates a toolbar action that starts disabled; AtualizarAcoes enables it once a suitable row
    // is current.
    const auto acao = [this](const char* nome, const QString& texto, const QString& curta,
                             const QString& dica) {
        auto* a = new QAction(texto, this);
        a->setObjectName(QString::fromLatin1(nome));
        a->setToolTip(curta);
        a->setStatusTip(dica);
        a->setEnabled(false);
        BarraFerramenta->addAction(a);
        return a;
    };
    btnImprimir = acao("btnImprimir", QStringLiteral("Imprimir"), QStringLiteral("Imprimir OS"),
                       QString::fromUtf8("Prepara a impressão da ordem de serviço selecionada."));
    cad_Exportar_NF =
        acao("cad_Exportar_NF", QString::fromUtf8("Exportar para Nota de Saída"),
             QStringLiteral("Exportar para nota fiscal"),
             QString::fromUtf8("Inicia uma nota de saída a partir da ordem de serviço."));

    barRelatorio = MainMenu->addMenu(QString::fromUtf8("Relatórios"));
    barRelatorio->setObjectName(QStringLiteral("barRelatorio"));
    barRelatorio->setToolTip(QString::fromUtf8("Relatórios"));
    barRelatorio->menuAction()->setStatusTip(
        QString::fromUtf8("Mostra os relatórios de ordens de serviço da oficina."));
    btnOrdensServico = barRelatorio->addAction(QString::fromUtf8("Ordens de serviço"));
    btnOrdensServico->setObjectName(QStringLiteral("btnOrdensServico"));
    btnOrdensServico->setToolTip(QString::fromUtf8("Ordens de serviço"));
    btnOrdensServico->setStatusTip(
        QString::fromUtf8("Abre o relatório das ordens de serviço da oficina."));

    // Wraps every handler so that an exception ends as a message. Exceptions must not pass through
    // Qt's signal delivery, and the handlers below rely on this by simply letting database errors
    // out.
    const auto ligar = [this](QAction* a, void (TfrmOrdemServicoManutencao::*f)()) {
        connect(a, &QAction::triggered, this, [this, f] {
            try {
                (this->*f)();
            } catch (...) {
                TMensagemControl::TratarExcecao(this, std::current_exception());
            }
        });
    };
    ligar(cad_Novo, &TfrmOrdemServicoManutencao::NovoClick);
    ligar(cad_Editar, &TfrmOrdemServicoManutencao::EditarClick);
    ligar(cad_Excluir, &TfrmOrdemServicoManutencao::ExcluirClick);
    ligar(cad_Atualizar, &TfrmOrdemServicoManutencao::Atualizar);
    ligar(btnImprimir, &TfrmOrdemServicoManutencao::btnImprimirClick);
    ligar(cad_Exportar_NF, &TfrmOrdemServicoManutencao::cad_Exportar_NFClick);
    ligar(btnOrdensServico, &TfrmOrdemServicoManutencao::btnOrdensServicoClick);
    // Goes through the action and not directly to EditarClick, so a double click respects the
    // disabled state and gets the same error handling.
    connect(gridDados, &platform::ui::TGradeDados::duploClique, this, [this] {
        if (cad_Editar->isEnabled())
            cad_Editar->trigger();
    });
    // While Consultar swaps the rows the grid may report focus changes for a list that is half
    // replaced. Those are ignored, and Consultar updates the actions itself at the end.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this, [this] {
        if (!FAtualizando)
            AtualizarAcoes();
    });
}

TfrmOrdemServicoManutencao::~TfrmOrdemServicoManutencao() = default;

// Null while no order form is open: AbrirFicha sets the pointer, and saving or cancelling clears
// it.
TfrmOrdemServicoCadastro* TfrmOrdemServicoManutencao::Ficha() const {
    return FFicha.data();
}

// Null unless the print selector is showing; choosing a format or closing the selector clears it.
TfrmOrdemServicoImpressao* TfrmOrdemServicoManutencao::SeletorImpressao() const {
    return FSeletorImpressao.data();
}

// The rights are handed to the base window before FormCreate runs, because the first query ends in
// AtualizarAcoes, which asks for them.
void TfrmOrdemServicoManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                       bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    ConfigurarExportacao(QString::fromUtf8("Ordens de Serviço Mecânica"), PodeExportar);
    FormCreate();
}

// Prepares the customer lookup, the default period and the quick search, then runs the first
// query. It is called by Abrir and not by the constructor.
void TfrmOrdemServicoManutencao::FormCreate() {
    invoicing::CarregarListaClientes(Clientes, false);
    platform::db::MemoryTable opcoes;
    platform::db::MemoryField f;
    f.name = QStringLiteral("CODIGO");
    opcoes.AddField(f);
    f.name = QStringLiteral("DESCRICAO");
    opcoes.AddField(f);
    opcoes.Open();
    const int codigo = Clientes.FieldIndex(QStringLiteral("CLI_IDCLIENTE"));
    const int nome = Clientes.FieldIndex(QStringLiteral("CLI_RAZAOSOCIAL"));
    // The lookup shows code and name together, so code 12 is listed as "12 - " followed by the
    // customer's name, while the code alone remains the key.
    for (int n = 0; n < Clientes.RecordCount(); ++n)
        opcoes.Append(
            {Clientes.ValueAt(n, codigo), QStringLiteral("%1 - %2")
                                              .arg(Clientes.ValueAt(n, codigo).toInt())
                                              .arg(Clientes.ValueAt(n, nome).toString())});
    edtCliente->Carregar(opcoes);

    const QDate hoje = QDate::currentDate();
    // Starts from an empty criterion, so only the period is active. It ends today and begins where
    // InicioPeriodoPadrao places the start for that end.
    FFiltro = {};
    FFiltro.Fim = platform::base::DateToTDateTime(hoje);
    FFiltro.Inicio = framework::InicioPeriodoPadrao(FFiltro.Fim);
    FFiltro.CampoData = TCampoDataOSMecanica::Entrada;
    ExibirPeriodoAplicado();
    // The quick search works on the rows already read: the order number has to match exactly, the
    // customer only has to contain the text. It is configured before the first query because
    // Consultar reapplies it.
    framework::TCampoBusca numero = framework::TCampoBusca::Criar(
        QStringLiteral("ID_ORDEMSERVICO"), QString::fromUtf8("Número da OS"),
        framework::TModoBusca::bmInteiroExato, QString(), true);
    numero.TextoDireto = true;
    framework::TCampoBusca cliente =
        framework::TCampoBusca::Criar(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Cliente"),
                                      framework::TModoBusca::bmContem, QString(), true);
    cliente.TextoDireto = true;
    ConfigurarBusca(QString::fromUtf8("Buscar por número da OS ou cliente"), {numero, cliente},
                    true, true, {});
    Consultar(FFiltro);
    IndicarPeriodoAplicado(platform::base::TDateTimeToDate(FFiltro.Inicio), hoje);
}

// Works out the actions again each time the window is shown, after the base class has done its own
// part.
void TfrmOrdemServicoManutencao::showEvent(QShowEvent* Evento) {
    framework::TfrmBasicaManutencao::showEvent(Evento);
    AtualizarAcoes();
}

// Number of the current order, or 0 when the list is closed, empty or not positioned. The handlers
// treat anything below 1 as "no order".
int TfrmOrdemServicoManutencao::OrdemAtual() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(QStringLiteral("ID_ORDEMSERVICO")).toInt();
}

// Situation code of the current order without padding blanks, or an empty string when there is no
// current row.
QString TfrmOrdemServicoManutencao::Situacao() const {
    return OrdemAtual() > 0 ? Lista.Value(QStringLiteral("FL_SITUACAO")).toString().trimmed()
                            : QString();
}

// Replaces the list with the rows of the given criterion and keeps the user on the same order, or
// moves to Posicionar when it is above 0. It does not store the criterion; the caller decides when
// FFiltro changes.
void TfrmOrdemServicoManutencao::Consultar(const TFiltroManutencaoOSMecanica& Filtro,
                                           int Posicionar) {
    // Read before the rows are replaced, since the current order is taken from the old list.
    const int atual = Posicionar > 0 ? Posicionar : OrdemAtual();
    // The query fills a local table, so if it fails the exception leaves the list on screen, the
    // flags and the selection as they were.
    platform::db::MemoryTable t;
    ConsultarManutencaoOSMecanica(FDefinicao, Filtro, t);
    // Silences the focus handler until the grid and Lista agree again.
    FAtualizando = true;
    Lista = t;
    // The formats are set after every query because the assignment above brings in the field
    // definitions of the new table. Order 42 is shown as 000042.
    Lista.FieldDefRef(QStringLiteral("ID_ORDEMSERVICO")).displayFormat = QStringLiteral("000000");
    Lista.FieldDefRef(QStringLiteral("VL_TOTALOS")).displayFormat = QStringLiteral("##,#0.00");
    // The situation has just been read again, so the real state of the order decides once more
    // whether it can be exported.
    FExportacaoIndeterminada = false;
    // The search is applied before Locate, so the position is looked for among the rows as the
    // search leaves them.
    ReaplicarBusca();
    if (atual > 0)
        Lista.Locate({QStringLiteral("ID_ORDEMSERVICO")}, {atual});
    gridDados->Recarregar();
    FAtualizando = false;
    AtualizarAcoes();
}

// Repeats the criterion last applied, not what is currently typed in the filter editors.
void TfrmOrdemServicoManutencao::Atualizar() {
    Consultar(FFiltro);
}

// Single place where the enabled state is worked out, to be called after anything that changes the
// row, the list or the embedded form. Edit and delete need a current order; printing also needs
// the list itself to be showing.
void TfrmOrdemServicoManutencao::AtualizarAcoes() {
    const bool linha = OrdemAtual() > 0;
    AtualizarAcoesCadastro(true, linha, linha);
    const bool lista = !CadastroExibido();
    btnImprimir->setEnabled(lista && linha);
    // Export further requires the edit right, situation "A" and no earlier export whose outcome is
    // still unknown.
    cad_Exportar_NF->setEnabled(lista && linha && !FExportacaoIndeterminada &&
                                PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar) &&
                                Situacao() == QLatin1String("A"));
}

void TfrmOrdemServicoManutencao::LiberarControlesOpcao() {
    // The radio buttons are connected one by one while the constructor runs. rbtData is the last
    // of them, so before it exists the set of editors is not complete.
    if (!rbtData)
        return;
    edtNumeroOS->setEnabled(rbtNumeroOS->isChecked());
    edtNumeroRequisicao->setEnabled(rbtNumeroRequisicao->isChecked());
    edtPlacaCarro->setEnabled(rbtPlacaCarro->isChecked());
    edtCliente->setEnabled(rbtCliente->isChecked());
    // The casts give the three editors a common type, without which the braced list could not be
    // deduced.
    for (QWidget* w : {static_cast<QWidget*>(edtDataTipo), static_cast<QWidget*>(edtDataInicial),
                       static_cast<QWidget*>(edtDataFinal)})
        w->setEnabled(rbtData->isChecked());
}

// Turns the checked option into a criterion with that one condition and applies it. Missing or
// invalid input raises DbError before anything is queried, so the current list stays.
void TfrmOrdemServicoManutencao::AplicarPeriodo() {
    TFiltroManutencaoOSMecanica f;
    if (rbtNumeroOS->isChecked()) {
        f.Ordem = edtNumeroOS->value();
        if (f.Ordem < 1)
            throw platform::db::DbError(msg::kNumeroNaoInformado);
    } else if (rbtNumeroRequisicao->isChecked()) {
        f.Requisicao = edtNumeroRequisicao->text();
        if (f.Requisicao.isEmpty())
            throw platform::db::DbError(msg::kRequisicaoNaoInformada);
    } else if (rbtPlacaCarro->isChecked()) {
        // Only surrounding blanks are removed here; the hyphen is dropped later, by the query.
        f.Placa = edtPlacaCarro->text().trimmed();
        if (f.Placa.isEmpty())
            throw platform::db::DbError(msg::kPlacaNaoInformada);
    } else if (rbtCliente->isChecked()) {
        f.Cliente = edtCliente->CodigoInteiro();
        if (f.Cliente < 1)
            throw platform::db::DbError(msg::kClienteNaoInformado);
    } else {
        const QDate inicio = edtDataInicial->Data(), fim = edtDataFinal->Data();
        // Both dates are required. Equal dates are accepted and cover that whole day, because the
        // query includes the end day.
        if (!inicio.isValid() || !fim.isValid() || inicio > fim)
            throw platform::db::DbError(msg::kPeriodoInvalido);
        if (edtDataTipo->currentIndex() < 0)
            throw platform::db::DbError(msg::kTipoData);
        f.Inicio = platform::base::DateToTDateTime(inicio);
        f.Fim = platform::base::DateToTDateTime(fim);
        f.CampoData = TCampoDataOSMecanica(edtDataTipo->currentIndex());
    }
    // FFiltro changes only after the query has succeeded. If it fails, a later refresh still
    // repeats the criterion that matches the rows on screen.
    Consultar(f);
    FFiltro = f;
    // A criterion without a period passes invalid dates, so the indicator does not keep showing an
    // earlier period.
    if (f.Inicio > 0 && f.Fim > 0)
        IndicarPeriodoAplicado(platform::base::TDateTimeToDate(f.Inicio),
                               platform::base::TDateTimeToDate(f.Fim));
    else
        IndicarPeriodoAplicado(QDate(), QDate());
}

bool TfrmOrdemServicoManutencao::RegistroNoPeriodo(const platform::db::MemoryRow&) const {
    // The rows are read for the applied criterion already.
    return true;
}

// The reverse of AplicarPeriodo: writes FFiltro back into the editors and checks the matching
// option. Unused criteria are shown empty.
void TfrmOrdemServicoManutencao::ExibirPeriodoAplicado() {
    const TFiltroManutencaoOSMecanica& f = FFiltro;
    edtNumeroOS->setValue(qMax(0, f.Ordem));
    edtNumeroRequisicao->setText(f.Requisicao);
    edtPlacaCarro->setText(f.Placa);
    edtCliente->Selecionar(f.Cliente > 0 ? QVariant(f.Cliente) : QVariant());
    edtDataTipo->setCurrentIndex(int(f.CampoData));
    edtDataInicial->DefinirData(f.Inicio > 0 ? platform::base::TDateTimeToDate(f.Inicio) : QDate());
    edtDataFinal->DefinirData(f.Fim > 0 ? platform::base::TDateTimeToDate(f.Fim) : QDate());
    // Tested in the same order as in AplicarPeriodo, with the date as the fallback when no other
    // criterion is set.
    if (f.Ordem >= 1)
        rbtNumeroOS->setChecked(true);
    else if (!f.Requisicao.isEmpty())
        rbtNumeroRequisicao->setChecked(true);
    else if (!f.Placa.isEmpty())
        rbtPlacaCarro->setChecked(true);
    else if (f.Cliente < 1)
        rbtData->setChecked(true);
    else
        rbtCliente->setChecked(true);
    LiberarControlesOpcao();
}

// Puts the editors back to the initial state, with the default period ending today and the date
// option checked. The lines added here neither query nor change FFiltro.
void TfrmOrdemServicoManutencao::LimparFiltrosClick() {
    framework::TfrmBasicaManutencao::LimparFiltrosClick();
    edtNumeroOS->setValue(0);
    edtNumeroRequisicao->clear();
    edtPlacaCarro->clear();
    edtCliente->Selecionar(QVariant());
    edtDataTipo->setCurrentIndex(0);
    const QDate hoje = QDate::currentDate();
    edtDataFinal->DefinirData(hoje);
    edtDataInicial->DefinirData(platform::base::TDateTimeToDate(
        framework::InicioPeriodoPadrao(platform::base::DateToTDateTime(hoje))));
    rbtData->setChecked(true);
    LiberarControlesOpcao();
}

// Opens the order form inside this window; Codigo 0 starts a new order. Nothing happens if a form
// is already showing. The form is loaded before it is shown, and on any failure it is deleted here
// and the exception goes on to the wrapper in the constructor.
void TfrmOrdemServicoManutencao::AbrirFicha(int Codigo) {
    if (FFicha || CadastroExibido())
        return;
    // Kept for the save callback, which runs later and must know whether to ask for the right to
    // include or to edit.
    FFichaNova = Codigo == 0;
    auto* ficha = new TfrmOrdemServicoCadastro(this, FDefinicao);
    try {
        ficha->Carregar(Codigo);
        FFicha = ficha;
        MostrarCadastro(
            ficha,
            [this] {
                // The pointer is cleared once the form is finished, so a repeated call finds
                // nothing left to save.
                if (!FFicha)
                    return;
                int codigo = 0;
                // The right is asked at the moment of saving and not taken over from when the form
                // was opened.
                const bool permitido = PermiteAcaoCadastro(
                    FFichaNova ? TAcaoCadastroSimples::csIncluir : TAcaoCadastroSimples::csEditar);
                // A false answer keeps the form open with its contents. On success codigo holds
                // the order to position on, which matters for a new order whose number was not
                // known before.
                if (!FFicha->Salvar(permitido, codigo))
                    return;
                FFicha = nullptr;
                EncerrarCadastro();
                // The order is already saved at this point, so a failing refresh is only a notice.
                // Letting the exception out would look as if the saving had failed.
                try {
                    Consultar(FFiltro, codigo);
                } catch (const std::exception& e) {
                    TMensagemControl::ShowAviso(QStringLiteral("Ordem gravada"),
                                                msg::kOrdemGravada + platform::db::ErrorText(e));
                }
                // Still needed when the refresh failed, as Consultar then ended before updating
                // the actions.
                AtualizarAcoes();
            },
            [this] {
                FFicha = nullptr;
                EncerrarCadastro();
                AtualizarAcoes();
            });
    } catch (...) {
        // The pointer is cleared before the deletion so that Ficha cannot answer a destroyed form.
        FFicha = nullptr;
        delete ficha;
        throw;
    }
    AtualizarAcoes();
}

// Checks the right again besides the state of the action, as the method can also be reached
// without a click on it.
void TfrmOrdemServicoManutencao::NovoClick() {
    if (!cad_Novo->isEnabled() || !PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir))
        return;
    AbrirFicha(0);
}

void TfrmOrdemServicoManutencao::EditarClick() {
    if (!cad_Editar->isEnabled() || OrdemAtual() < 1 ||
        !PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar))
        return;
    // OrdemAtual is at least 1 here, so AbrirFicha cannot take the call for a new order.
    AbrirFicha(OrdemAtual());
}

// Deletes only the current order and refuses while more than one row is selected, since the others
// would be left untouched. Any answer other than yes cancels.
void TfrmOrdemServicoManutencao::ExcluirClick() {
    if (!cad_Excluir->isEnabled() || OrdemAtual() < 1 ||
        !PermiteAcaoCadastro(TAcaoCadastroSimples::csExcluir) ||
        gridDados->QuantidadeSelecionada() > 1)
        return;
    if (TMensagemControl::ShowCaixa(msg::kPerguntaExcluir, QStringLiteral("Excluir ordem"),
                                    framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
        return;
    ExcluirOSMecanica(FDefinicao, OrdemAtual());
    Consultar(FFiltro);
}

// Shows the print selector in place of the list. The number is read first and handed to the
// selector, so the order to print no longer depends on the row that is current later.
void TfrmOrdemServicoManutencao::btnImprimirClick() {
    const int codigo = OrdemAtual();
    if (codigo < 1 || !PodeFechar())
        return;
    auto* seletor = new TfrmOrdemServicoImpressao(this, FDefinicao);
    try {
        seletor->SetCodigo(codigo);
        seletor->DefinirTitulo(
            QStringLiteral("Ordem de serviço %1").arg(codigo, 6, 10, QLatin1Char('0')), false);
        // Runs when the selector delivers the order and the chosen format. The selector is closed
        // and the list restored before the preview opens, so the window is usable again behind it.
        seletor->DefinirVisualizacao([this](int c, TFormatoImpressaoOrdemServico f) {
            FSeletorImpressao = nullptr;
            EncerrarCadastro();
            AtualizarAcoes();
            if (Previa())
                Previa()(c, f);
            else
                TfrmPreviaImpressaoMecanica::Exibir(c, f);
        });
        FSeletorImpressao = seletor;
        // The first callback starts the printing from the selector, which comes back through the
        // function set above; the second only closes it.
        MostrarCadastro(
            seletor, [seletor] { seletor->ImprimirOrdemServico(); },
            [this] {
                FSeletorImpressao = nullptr;
                EncerrarCadastro();
                AtualizarAcoes();
            });
    } catch (...) {
        FSeletorImpressao = nullptr;
        delete seletor;
        throw;
    }
    AtualizarAcoes();
}

// Exports the current order to an outgoing invoice after a confirmation. The errors of the export
// are handled here because they need different treatment, not the common message of the wrapper.
void TfrmOrdemServicoManutencao::cad_Exportar_NFClick() {
    const int codigo = OrdemAtual();
    if (codigo < 1 || !cad_Exportar_NF->isEnabled() ||
        !PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar))
        return;
    if (TMensagemControl::ShowCaixa(msg::kPerguntaExportar, QString::fromUtf8("Exportação"),
                                    framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
        return;
    try {
        ExportarOSMecanica(FDefinicao, codigo);
    } catch (const EExportacaoOSIndeterminada& e) {
        // It is not known whether the invoice was created, so exporting again could duplicate it.
        // The flag keeps the action off even when the row focus changes, until Consultar reads the
        // situation again.
        FExportacaoIndeterminada = true;
        cad_Exportar_NF->setEnabled(false);
        TMensagemControl::ShowAviso(QString::fromUtf8("Exportação"), e.Mensagem());
        return;
    } catch (const std::exception& e) {
        // An ordinary failure leaves the flag alone, so the user can correct the cause and try
        // again.
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    // As after saving, the export is already done, so a failing refresh is reported as a notice
    // and not as an export error.
    try {
        Consultar(FFiltro, codigo);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QStringLiteral("Ordem exportada"),
                                    msg::kOrdemExportada + platform::db::ErrorText(e));
    }
}

// An opening function set through DefinirAberturaListagem takes precedence; otherwise the report
// tab is opened for the session user under the menu key of the workshop orders.
void TfrmOrdemServicoManutencao::btnOrdensServicoClick() {
    if (AberturaListagem()) {
        AberturaListagem()();
        return;
    }
    framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmListagemOSMecanica>(
        window(), framework::UsuarioSessao(), kMenuOrdemServicoMecanica);
}

}  // namespace serviceorders
