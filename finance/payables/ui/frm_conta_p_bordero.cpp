/*
 * Runs the two screens for grouping payable titles into a borderô: a list that creates, edits,
 * deletes, closes, reopens and previews them, and an editor that picks their titles. The list
 * takes the code of its focused row, opens the editor with it and keeps the draft read right after
 * loading. In the editor, titles are copied from the search result to an in-memory table of linked
 * titles, and nothing is written until the list's Salvar sends the initial and current drafts
 * together. While an editor is open, FEditor is set and blocks the other actions of the list.
 */
#include "finance/payables/ui/frm_conta_p_bordero.h"

#include "finance/payables/store/bordero_firedac.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace finance {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;

namespace {

// One holder for the whole process, created on first use and returned by reference so that
// DefinirPrevia can replace its content. It stays empty until then.
std::function<void(int)>& Previa() {
    static std::function<void(int)> f;
    return f;
}

// Works like Previa. While it is empty, Salvar falls back to CriarRepositorioBordero.
std::function<std::unique_ptr<IRepositorioBordero>()>& Repositorio() {
    static std::function<std::unique_ptr<IRepositorioBordero>()> f;
    return f;
}

// Lifts the read-only and required marks of the loaded columns, because the screen appends rows
// itself and fills just some of the columns. Both tables pass through here after loading. Numeric
// columns also get two decimals and a thousands separator.
void Liberar(platform::db::MemoryTable& t) {
    for (int i = 0; i < t.FieldCount(); ++i) {
        t.FieldDefRef(i).readOnly = false;
        t.FieldDefRef(i).required = false;
        if (t.FieldDef(i).type == platform::db::FieldType::Numeric)
            t.FieldDefRef(i).displayFormat = QStringLiteral(",#0.00");
    }
}

// LerRascunho treats a negative index as a column the table does not have.
int Coluna(const platform::db::MemoryTable& t, const char* campo) {
    return t.FieldIndex(QLatin1String(campo));
}

}  // namespace

// ---- Editor ----

TfrmContaPBorderoCadastro::TfrmContaPBorderoCadastro(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmContaPBorderoCadastro"));
    SetTudoMaisculo(false);
    auto* raiz = new QVBoxLayout(tbsDados);
    auto* periodo = new QGroupBox(QString::fromUtf8("Período"), tbsDados);
    auto* g = new QGridLayout(periodo);
    cbTipoData = new QComboBox(periodo);
    cbTipoData->setObjectName(QStringLiteral("cbTipoData"));
    // The position in this list is the value sent to CarregarTitulosDisponiveisBordero: 0
    // Cadastro, 1 Emissão, 2 Vencimento. Reordering the texts would change which date the search
    // uses.
    cbTipoData->addItems(
        {QStringLiteral("Cadastro"), QString::fromUtf8("Emissão"), QStringLiteral("Vencimento")});
    edDataIni = new platform::ui::TEditorData(periodo);
    edDataIni->setObjectName(QStringLiteral("edDataIni"));
    edDataFim = new platform::ui::TEditorData(periodo);
    edDataFim->setObjectName(QStringLiteral("edDataFim"));
    cbxFornecedor = new registrations::TLookupCodigo(periodo);
    cbxFornecedor->setObjectName(QStringLiteral("cbxFornecedor"));
    cbxFornecedor->setMinimumWidth(300);
    // Lets eventFilter see the keys typed in the supplier box before the box handles them.
    cbxFornecedor->installEventFilter(this);
    btProcura = new QPushButton(QStringLiteral("Buscar títulos"), periodo);
    btProcura->setObjectName(QStringLiteral("btProcura"));
    g->addWidget(cbTipoData, 0, 0);
    g->addWidget(edDataIni, 0, 1);
    g->addWidget(new QLabel(QString::fromUtf8("até"), periodo), 0, 2);
    g->addWidget(edDataFim, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Fornecedor"), periodo), 1, 0);
    g->addWidget(cbxFornecedor, 1, 1, 1, 3);
    g->addWidget(btProcura, 1, 4);
    raiz->addWidget(periodo);

    auto* paginas = new QTabWidget(tbsDados);
    auto* disponiveis = new QWidget(paginas);
    auto* d = new QVBoxLayout(disponiveis);
    auto* botoes = new QHBoxLayout;
    btSelecionarTudo = new QPushButton(QStringLiteral("Selecionar todos"), disponiveis);
    btSelecionarTudo->setObjectName(QStringLiteral("btSelecionarTudo"));
    btEnviarSelecionados = new QPushButton(QStringLiteral("Vincular selecionados"), disponiveis);
    btEnviarSelecionados->setObjectName(QStringLiteral("btEnviarSelecionados"));
    botoes->addWidget(btSelecionarTudo);
    botoes->addWidget(btEnviarSelecionados);
    botoes->addStretch(1);
    d->addLayout(botoes);
    // The grid shows the member table Titulos directly, so code that changes the table calls
    // Recarregar on the grid afterwards.
    gridTitulos = new platform::ui::TGradeDados(Titulos, disponiveis);
    gridTitulos->setObjectName(QStringLiteral("gridTitulos"));
    gridTitulos->DefinirColunas({{"PAG_IDPAGAR", QStringLiteral("Titulo"), 70},
                                 {"PAG_FORRAZAOSOCIAL", QStringLiteral("Fornecedor"), 260},
                                 {"PAG_DTVENCIMENTO", QStringLiteral("Vencimento"), 90},
                                 {"PAG_VALOR", QStringLiteral("Valor"), 100},
                                 {"ENVIADO", QStringLiteral("Vinculado"), 70}});
    gridTitulos->DefinirSelecaoMultipla(true);
    gridTitulos->setMinimumHeight(220);
    d->addWidget(gridTitulos, 1);
    paginas->addTab(disponiveis, QString::fromUtf8("Títulos disponíveis"));
    auto* vinculados = new QWidget(paginas);
    auto* v = new QVBoxLayout(vinculados);
    btRetirar = new QPushButton(QString::fromUtf8("Retirar título"), vinculados);
    btRetirar->setObjectName(QStringLiteral("btRetirar"));
    auto* linha = new QHBoxLayout;
    linha->addWidget(btRetirar);
    linha->addStretch(1);
    v->addLayout(linha);
    // Itens is the working copy of the linked titles: linking and removing change it in memory,
    // and LerRascunho reads the result from it.
    gridItens = new platform::ui::TGradeDados(Itens, vinculados);
    gridItens->setObjectName(QStringLiteral("gridItens"));
    gridItens->DefinirColunas({{"PAG_IDPAGAR", QStringLiteral("Titulo"), 70},
                               {"PAG_FORNECEDOR", QStringLiteral("Fornecedor"), 260},
                               {"PAG_NUMDOCUMENTO", QStringLiteral("Documento"), 110},
                               {"PAG_DTVENCIMENTO", QStringLiteral("Vencimento"), 90},
                               {"PAG_VALOR", QStringLiteral("Valor"), 100}});
    gridItens->setMinimumHeight(220);
    v->addWidget(gridItens, 1);
    paginas->addTab(vinculados, QString::fromUtf8("Títulos vinculados"));
    raiz->addWidget(paginas, 1);

    connect(btProcura, &QPushButton::clicked, this, [this] { btProcuraClick(); });
    connect(btSelecionarTudo, &QPushButton::clicked, this, [this] { btSelecionarTudoClick(); });
    connect(btEnviarSelecionados, &QPushButton::clicked, this,
            [this] { btEnviarSelecionadosClick(); });
    connect(btRetirar, &QPushButton::clicked, this, [this] { btRetirarClick(); });
}

// Prepares the editor for an existing borderô, or for a new one when Codigo is 0. The dates and
// the supplier box are filled before the final btProcuraClick, which reads them for the first
// search.
void TfrmContaPBorderoCadastro::AbrirBordero(int Codigo) {
    FCodigo = Codigo;
    DefinirTitulo(Codigo > 0 ? QString::fromUtf8("Borderô %1").arg(Codigo)
                             : QString::fromUtf8("Novo borderô"),
                  false);
    cbTipoData->setCurrentIndex(0);
    const QDate hoje = QDate::currentDate();
    // The search starts with the whole current month: opened on 10 February 2026, it runs from 1
    // to 28 February.
    edDataIni->DefinirData(QDate(hoje.year(), hoje.month(), 1));
    edDataFim->DefinirData(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    CarregarFornecedoresBordero(Fornecedores);
    cbxFornecedor->clear();
    // The blank first entry, with no value, means no supplier filter. It has to stay at position
    // 0, which eventFilter selects to clear the box.
    cbxFornecedor->addItem(QString(), QVariant());
    for (int i = 0; i < Fornecedores.RecordCount(); ++i) {
        const QString documento =
            VariantParaTexto(Fornecedores.ValueAt(i, Coluna(Fornecedores, "FOR_CNPJCPF")));
        const QString nome =
            VariantParaTexto(Fornecedores.ValueAt(i, Coluna(Fornecedores, "FOR_RAZAOSOCIAL")));
        // The text is the name, followed by " - " and the document when there is one; the supplier
        // code travels as the item's data.
        cbxFornecedor->addItem(
            documento.isEmpty() ? nome : nome + QStringLiteral(" - ") + documento,
            Fornecedores.ValueAt(i, Coluna(Fornecedores, "FOR_IDFORNECEDOR")));
    }
    // Also runs for code 0, before titles can be appended to Itens.
    CarregarItensBordero(Itens, Codigo);
    Liberar(Itens);
    gridItens->Recarregar();
    btProcuraClick();
}

void TfrmContaPBorderoCadastro::btProcuraClick() {
    const QDate inicio = edDataIni->Data();
    const QDate fim = edDataFim->Data();
    // The order is checked only when both dates are valid; an invalid one goes to the query as it
    // is. Equal dates are accepted. When the range is refused, the titles already listed stay on
    // screen.
    if (inicio.isValid() && fim.isValid() && fim < inicio) {
        edDataIni->setFocus();
        TMensagemControl::ShowAviso(
            QString::fromUtf8("Consulta de títulos"),
            QString::fromUtf8("A data inicial deve ser menor ou igual à final."));
        return;
    }
    CarregarTitulosDisponiveisBordero(Titulos, cbTipoData->currentIndex(), inicio, fim,
                                      cbxFornecedor->CodigoInteiro());
    Liberar(Titulos);
    gridTitulos->Recarregar();
    const bool achou = Titulos.RecordCount() > 0;
    btSelecionarTudo->setEnabled(achou);
    btEnviarSelecionados->setEnabled(achou);
}

void TfrmContaPBorderoCadastro::btSelecionarTudoClick() {
    gridTitulos->MarcarTudo();
}

// Copies the marked titles to Itens, leaving out those flagged ENVIADO and those already there.
// With five marked, one flagged and one already linked, three rows are added and ignorados is 2.
void TfrmContaPBorderoCadastro::btEnviarSelecionadosClick() {
    const QVector<int> posicoes = gridTitulos->PosicoesSelecionadas();
    if (posicoes.isEmpty()) {
        TMensagemControl::ShowAviso(QString::fromUtf8("Seleção de títulos"),
                                    QString::fromUtf8("Selecione pelo menos um título."));
        return;
    }
    const int cCodigo = Coluna(Titulos, "PAG_IDPAGAR");
    int ignorados = 0;
    for (int p : posicoes) {
        const qint64 codigo = Titulos.ValueAt(p, cCodigo).toLongLong();
        // Titulos is not updated when a title is linked here, so ENVIADO alone would miss titles
        // added since the last search; the lookup in Itens catches them and prevents duplicates.
        if (Titulos.ValueAt(p, Coluna(Titulos, "ENVIADO")).toInt() != 0 ||
            Itens.Find({QStringLiteral("PAG_IDPAGAR")}, {codigo}) >= 0) {
            ++ignorados;
            continue;
        }
        Itens.Append();
        Itens.SetValue(QStringLiteral("PAG_IDPAGAR"), codigo);
        Itens.SetValue(QStringLiteral("PAG_VALOR"),
                       Titulos.ValueAt(p, Coluna(Titulos, "PAG_VALOR")));
        Itens.SetValue(QStringLiteral("PAG_DTVENCIMENTO"),
                       Titulos.ValueAt(p, Coluna(Titulos, "PAG_DTVENCIMENTO")));
        // The supplier name changes column on the way: PAG_FORRAZAOSOCIAL in the search result,
        // PAG_FORNECEDOR in the linked titles.
        Itens.SetValue(QStringLiteral("PAG_FORNECEDOR"),
                       Titulos.ValueAt(p, Coluna(Titulos, "PAG_FORRAZAOSOCIAL")));
        Itens.SetValue(QStringLiteral("PAG_NUMDOCUMENTO"),
                       Titulos.ValueAt(p, Coluna(Titulos, "PAG_NUMDOCUMENTO")));
    }
    gridItens->Recarregar();
    // Shown once after the loop, so that a large selection does not raise one notice per skipped
    // title.
    if (ignorados > 0)
        TMensagemControl::ShowAviso(
            QString::fromUtf8("Seleção de títulos"),
            QString::fromUtf8("%1 título(s) já selecionados ou vinculados a um borderô.")
                .arg(ignorados));
}

void TfrmContaPBorderoCadastro::btRetirarClick() {
    // Delete works on the current row, so there must be one.
    if (!Itens.Active() || Itens.IsEmpty() || Itens.RecNo() < 0)
        return;
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QString::fromUtf8("Títulos vinculados"),
            QString::fromUtf8("Retirar o título selecionado do borderô?"),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    // Takes the row out of memory only; the stored borderô keeps the title until the draft is
    // saved.
    Itens.Delete();
    gridItens->Recarregar();
}

// Escape in the supplier box goes back to the blank entry. Returning true ends the handling there,
// so the key does not reach the box as well. The listed titles do not change until the next
// search.
bool TfrmContaPBorderoCadastro::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == cbxFornecedor && Evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Escape) {
        cbxFornecedor->setCurrentIndex(0);
        return true;
    }
    return framework::TfrmBasicaCadastroAba::eventFilter(Objeto, Evento);
}

// Reduces the editor to what is saved: the borderô code and the codes of the linked titles, in row
// order. The list calls it once after loading, for the starting point, and again on saving.
TDadosBordero TfrmContaPBorderoCadastro::LerRascunho() const {
    TDadosBordero d;
    d.Codigo = FCodigo;
    const int c = Coluna(Itens, "PAG_IDPAGAR");
    // The column test is part of the loop condition, so a table without PAG_IDPAGAR gives an empty
    // list instead of reading column -1.
    for (int i = 0; c >= 0 && i < Itens.RecordCount(); ++i)
        d.Titulos.append(Itens.ValueAt(i, c).toLongLong());
    return d;
}

// ---- List ----

void TfrmContaPBorderoManutencao::DefinirPrevia(std::function<void(int)> Abrir) {
    // Passing an empty function removes the preview, and cad_ImprimirClick then does nothing.
    Previa() = std::move(Abrir);
}

void TfrmContaPBorderoManutencao::DefinirRepositorio(
    std::function<std::unique_ptr<IRepositorioBordero>()> Criar) {
    Repositorio() = std::move(Criar);
}

TfrmContaPBorderoManutencao::TfrmContaPBorderoManutencao(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmContaPBorderoManutencao"));
    setWindowTitle(QString::fromUtf8("Borderôs de Contas a Pagar"));
    gridDados->DefinirColunas({{"ID_TBCONTAP_BORDERO", QStringLiteral("Codigo"), 70},
                               {"DT_HORA", QStringLiteral("Criado em"), 140},
                               {"SITUACAO", QStringLiteral("Situacao"), 80},
                               {"USUARIO", QStringLiteral("Usuario"), 140},
                               {"DT_HORA_FECHAMENTO", QStringLiteral("Fechado em"), 140},
                               {"USUARIO_FECHAMENTO", QStringLiteral("Fechado por"), 140}});
    // Creates an action, places it before cad_Atualizar on the toolbar and adds it to the menu. It
    // starts disabled because no row is loaded yet; AtualizarAcoes enables it later.
    const auto acao = [this](const char* nome, const QString& texto, const QString& ajuda) {
        auto* a = new QAction(texto, this);
        a->setObjectName(QLatin1String(nome));
        a->setToolTip(texto);
        a->setStatusTip(ajuda);
        a->setEnabled(false);
        BarraFerramenta->insertAction(cad_Atualizar, a);
        men_Manutencao->addAction(a);
        return a;
    };
    cad_Fechamento = acao("cad_Fechamento", QString::fromUtf8("Fechar borderô"),
                          QString::fromUtf8("Inicia o fechamento do borderô selecionado."));
    cad_Reabertura = acao("cad_Reabertura", QString::fromUtf8("Reabrir borderô"),
                          QString::fromUtf8("Inicia a reabertura do borderô selecionado."));
    cad_Imprimir = acao("cad_Imprimir", QString::fromUtf8("Prévia do borderô"),
                        QString::fromUtf8("Exibe a prévia do borderô selecionado para impressão."));
    // Exceptions must not leave a slot and pass through Qt's event loop, so a failure in one of
    // these actions becomes an error message here.
    const auto executar = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    };
    // The lambda copies executar, a local variable that is gone once the constructor returns.
    connect(cad_Fechamento, &QAction::triggered, this,
            [=, this] { executar([this] { cad_FechamentoClick(); }); });
    connect(cad_Reabertura, &QAction::triggered, this,
            [=, this] { executar([this] { cad_ReaberturaClick(); }); });
    connect(cad_Imprimir, &QAction::triggered, this,
            [=, this] { executar([this] { cad_ImprimirClick(); }); });
    // The permitted actions depend on whether the focused borderô is open, so they are worked out
    // again when the focus moves.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
}

TfrmContaPBorderoManutencao::~TfrmContaPBorderoManutencao() {
    // The controller was built on a reference to this window, so it is dropped while the window's
    // own members still exist.
    AdotarControleCadastro(nullptr);
}

// Sets up the controller and the search before the first load, because Recarregar reapplies the
// search to the rows it brings.
void TfrmContaPBorderoManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                        bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    DefinirTituloJanela(QString::fromUtf8("Borderôs de Contas a Pagar"));
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmContaPBorderoManutencao>>(*this));
    ConfigurarExportacao(QString::fromUtf8("Borderôs de contas a pagar"), PodeExportar);
    framework::TCampoBusca codigo = framework::TCampoBusca::Criar(
        QStringLiteral("ID_TBCONTAP_BORDERO"), QString::fromUtf8("Código"),
        framework::TModoBusca::bmInteiroExato, QString(), true);
    codigo.TextoDireto = true;
    ConfigurarBusca(
        QString::fromUtf8("Buscar por código, situação ou usuário"),
        {codigo,
         framework::TCampoBusca::Escolha(QStringLiteral("SITUACAO"), QString::fromUtf8("Situação"),
                                         {{QStringLiteral("Aberto"), QStringLiteral("Aberto")},
                                          {QStringLiteral("Fechado"), QStringLiteral("Fechado")}},
                                         QString(), false),
         framework::TCampoBusca::Criar(QStringLiteral("USUARIO"), QString::fromUtf8("Usuário"),
                                       framework::TModoBusca::bmContem, QString(), true)},
        true, true, {});
    try {
        Recarregar(0);
    } catch (const std::exception& e) {
        // A failed first load is shown inside the window, which stays open.
        ExibirEstado(platform::db::ErrorText(e));
    }
}

// Returns 0 when there is no current row, and the callers read that as no borderô.
int TfrmContaPBorderoManutencao::BorderoFocado() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(QStringLiteral("ID_TBCONTAP_BORDERO")).toInt();
}

// Open means a focused row with exactly "N" in FECHADO. False therefore covers both a closed
// borderô and no row, which is why callers that need a closed one also check for a code of at
// least 1.
bool TfrmContaPBorderoManutencao::BorderoAberto() const {
    return BorderoFocado() >= 1 &&
           VariantParaTexto(Lista.Value(QStringLiteral("FECHADO"))) == QLatin1String("N");
}

// Reloads the list and returns to a borderô: the one given, or with 0 the one focused before. With
// 12 focused, Recarregar(0) looks for 12 again, while Recarregar(15) looks for 15.
void TfrmContaPBorderoManutencao::Recarregar(int Posicionar) {
    // Read before CarregarBorderos replaces the rows, or the focused code would be lost.
    const int alvo = Posicionar > 0 ? Posicionar : BorderoFocado();
    CarregarBorderos(Lista);
    // The search comes before Locate, so that the row is looked up in the list as the user will
    // see it.
    ReaplicarBusca();
    if (alvo > 0)
        Lista.Locate({QStringLiteral("ID_TBCONTAP_BORDERO")}, {alvo});
    gridDados->Recarregar();
    AtualizarAcoes();
}

// Closing needs an open borderô; reopening and the preview need one that is not open. Closing and
// reopening also need the edit permission, which the preview does not. With an editor open, these
// three are disabled.
void TfrmContaPBorderoManutencao::AtualizarAcoes() {
    const int codigo = BorderoFocado();
    const bool aberto = BorderoAberto();
    AtualizarAcoesCadastro(true, aberto, aberto);
    const bool livre = !FEditor;
    const bool editar = PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar) && livre;
    cad_Fechamento->setEnabled(editar && aberto);
    cad_Reabertura->setEnabled(editar && codigo >= 1 && !aberto);
    cad_Imprimir->setEnabled(livre && codigo >= 1 && !aberto);
}

void TfrmContaPBorderoManutencao::AtualizarClick() {
    Recarregar(0);
}

void TfrmContaPBorderoManutencao::NovoClick() {
    if (!FEditor && PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir))
        AbrirEditor(0);
}

// A borderô that is not open cannot be edited; it has to be reopened first.
void TfrmContaPBorderoManutencao::EditarClick() {
    if (!FEditor && BorderoAberto() && PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar))
        AbrirEditor(BorderoFocado());
}

// Creates the editor, loads it and shows it in the list window. FEditor is set only after the load
// succeeds. A failure at any step clears the pointer, deletes the editor and passes the exception
// on.
void TfrmContaPBorderoManutencao::AbrirEditor(int Codigo) {
    auto* editor = new TfrmContaPBorderoCadastro(this);
    try {
        editor->AbrirBordero(Codigo);
        // Taken before the user can change anything: this is the state that Salvar later sends
        // beside the edited draft.
        FInicial = editor->LerRascunho();
        // A new editor lifts the block left by an earlier save whose result was unknown.
        FIndeterminada = false;
        FEditor = editor;
        MostrarCadastro(
            editor, [this] { Salvar(); },
            [this] {
                // Cleared before AtualizarAcoes, which keeps the actions disabled while FEditor is
                // set.
                FEditor = nullptr;
                EncerrarCadastro();
                AtualizarAcoes();
            });
    } catch (...) {
        // The pointer is emptied before the delete, so that the list does not go on pointing to a
        // destroyed editor.
        FEditor = nullptr;
        delete editor;
        throw;
    }
    AtualizarAcoes();
}

// Saves the draft in the open editor. On success the editor closes and the list moves to the
// returned code; on an ordinary error it stays open with the draft intact, so the user can correct
// it and try again.
void TfrmContaPBorderoManutencao::Salvar() {
    // After an indeterminate result the first save may already be stored, so this editor does not
    // send it again.
    if (!FEditor || FIndeterminada)
        return;
    // Code 0 in the initial draft marks a new borderô, and decides whether the insert or the edit
    // permission is asked for.
    const bool novo = FInicial.Codigo == 0;
    std::unique_ptr<IRepositorioBordero> repositorio =
        Repositorio() ? Repositorio()() : CriarRepositorioBordero();
    int codigo = 0;
    try {
        codigo =
            SolicitarGravacaoBordero(*repositorio, FInicial, FEditor->LerRascunho(),
                                     PermiteAcaoCadastro(novo ? TAcaoCadastroSimples::csIncluir
                                                              : TAcaoCadastroSimples::csEditar),
                                     framework::UsuarioSessao().Codigo());
    } catch (const EGravacaoBorderoIndeterminada& e) {
        // The block and the disabled button last until this editor is closed, unlike the general
        // handler below, which leaves saving available.
        FIndeterminada = true;
        FEditor->btConfirma->setEnabled(false);
        TMensagemControl::ShowErro(e.Mensagem());
        return;
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    // Cleared first, so that the AtualizarAcoes call inside Recarregar enables the actions again.
    FEditor = nullptr;
    EncerrarCadastro();
    Recarregar(codigo);
}

void TfrmContaPBorderoManutencao::ExcluirClick() {
    if (FEditor || !BorderoAberto() || !PermiteAcaoCadastro(TAcaoCadastroSimples::csExcluir))
        return;
    // The code is read once, so the question and the deletion refer to the same borderô.
    const int codigo = BorderoFocado();
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QString::fromUtf8("Exclusão de borderô"),
            QString::fromUtf8("Excluir o borderô %1 e liberar seus títulos?").arg(codigo),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    ExcluirBordero(codigo);
    // The deleted code is still the focused one in the old rows, so the reload looks for it and
    // does not find it.
    Recarregar(0);
}

// Serves both closing and reopening. An error from the write goes up to executar, set in the
// constructor, which shows it.
void TfrmContaPBorderoManutencao::AlterarFechamento(bool Fechar) {
    const int codigo = BorderoFocado();
    // The last test requires the opposite state: closing (true) goes on only if the borderô is
    // open, reopening (false) only if it is not. Asking to close one already closed compares false
    // with true and returns.
    if (FEditor || codigo < 1 || !PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar) ||
        BorderoAberto() != Fechar)
        return;
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QString::fromUtf8("Borderô de contas a pagar"),
            QString::fromUtf8("%1 o borderô %2?")
                .arg(Fechar ? QStringLiteral("Fechar") : QStringLiteral("Reabrir"))
                .arg(codigo),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    AlterarFechamentoBordero(codigo, framework::UsuarioSessao().Codigo(), Fechar);
    // The code is passed on, so the same borderô keeps the focus and its actions change to match
    // the new state.
    Recarregar(codigo);
}

void TfrmContaPBorderoManutencao::cad_FechamentoClick() {
    AlterarFechamento(true);
}

void TfrmContaPBorderoManutencao::cad_ReaberturaClick() {
    AlterarFechamento(false);
}

void TfrmContaPBorderoManutencao::cad_ImprimirClick() {
    const int codigo = BorderoFocado();
    // Repeats the conditions of the action: a focused borderô that is not open, and no editor in
    // use.
    if (FEditor || codigo < 1 || BorderoAberto())
        return;
    // The preview comes from outside through DefinirPrevia; without it there is nothing to show,
    // and calling an empty std::function would throw.
    if (Previa())
        Previa()(codigo);
}

}  // namespace finance
