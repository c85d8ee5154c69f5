/*
 * Shows the library of saved analysis views in a grid and starts the work on them: opening,
 * editing, copying, marking as favourite, sharing and archiving. The repository's items are kept
 * in FItens and mirrored as text rows in Lista; Selecionado ties the two together by ID, and
 * RegistroAlterado derives the enabled actions from that item. New, copied and existing views go
 * through AbrirEditor, which allows one editor at a time, held in FEditor, and saving runs through
 * FGravacao until a result is confirmed. Abrir has to run before the handlers are used, because it
 * creates the repository, the save object and the fields of Lista.
 */
#include "analytics/analyses/ui/frm_central_analises_manutencao.h"

#include <QToolBar>
#include <QToolButton>

#include "analytics/analyses/core/catalogo_analise.h"
#include "analytics/analyses/core/validacao_analise.h"
#include "analytics/analyses/store/repositorio_visoes_analise.h"
#include "analytics/analyses/ui/frm_central_analises_exploracao.h"
#include "analytics/analyses/ui/frm_central_analises_propriedades.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/shell/ui/janelas.h"
#include "platform/ui/grade_dados.h"

namespace analytics {
namespace {

using platform::db::FieldType;
using platform::db::MakeField;

// The literals here hold accented Portuguese text in UTF-8, so they are decoded explicitly instead
// of as Latin-1.
QString U(const char* t) {
    return QString::fromUtf8(t);
}

// The tooltip is copied from the caption as it stands at this moment, so the action's text has to
// be set before the call; a later setText would not update it.
void Dica(QAction* a, const QString& longa) {
    a->setToolTip(a->text());
    a->setStatusTip(longa);
}

// Each row holds the data set code, the caption (also used as the new view's name) and the status
// tip. Row order is a contract: the constructor pairs rows with its two arrays by index, and
// ModeloClick treats row 2 specially.
const char* const kModelos[][3] = {
    {"VENDAS", "Vendas por vendedor", "Inicia uma visão com o modelo de vendas por vendedor."},
    {"ESTOQUE", "Estoque por produto", "Inicia uma visão com o modelo de estoque por produto."},
    {"CLIENTES", "Compras por cliente", "Inicia uma visão com o modelo de compras por cliente."},
    {"FINANCEIRO", "Títulos em aberto", "Inicia uma visão com o modelo de títulos em aberto."}};

}  // namespace

// Sets up what does not depend on the user: columns, actions, toolbar and signal connections.
// Permissions and data come later, in Abrir.
TfrmCentralAnalisesManutencao::TfrmCentralAnalisesManutencao(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("TfrmCentralAnalisesManutencao"));
    setWindowTitle(U("Central de Análises"));
    // These names have to match the fields that Abrir adds to Lista. The ID field is left out of
    // the grid and serves to find the selected item.
    gridDados->DefinirColunas({{QStringLiteral("NOME"), U("Visão"), 260},
                               {QStringLiteral("SITUACAO"), U("Situação"), 100},
                               {QStringLiteral("CONJUNTO"), QStringLiteral("Conjunto"), 160},
                               {QStringLiteral("PASTA"), QStringLiteral("Pasta"), 140},
                               {QStringLiteral("PROPRIETARIO"), U("Proprietário"), 160},
                               {QStringLiteral("PAPEL"), QStringLiteral("Seu acesso"), 130},
                               {QStringLiteral("FAVORITA"), QStringLiteral("Favorita"), 70},
                               {QStringLiteral("ALTERADA_EM"), U("Última alteração"), 130}});
    // The window is the parent of each action made here, so Qt destroys them with it and no
    // explicit delete is needed.
    const auto acao = [this](const char* nome, const char* texto, const char* dica) {
        auto* a = new QAction(U(texto), this);
        a->setObjectName(QString::fromLatin1(nome));
        Dica(a, U(dica));
        return a;
    };
    cad_Novo->setText(U("Nova visão"));
    Dica(cad_Novo, U("Abre o editor para criar uma visão de análise."));
    cad_Editar->setText(U("Editar definição"));
    Dica(cad_Editar, U("Abre a definição da visão selecionada para edição."));
    cad_Excluir->setText(U("Arquivar visão"));
    Dica(cad_Excluir, U("Inicia o arquivamento da visão selecionada na biblioteca."));
    cad_Atualizar->setText(U("Atualizar biblioteca"));
    Dica(cad_Atualizar, U("Recarrega a lista de análises disponíveis na biblioteca."));
    AcaoAbrir = acao("AcaoAbrir", "Abrir análise", "Exibe os resultados da análise selecionada.");
    AcaoDuplicar = acao("AcaoDuplicar", "Salvar cópia pessoal",
                        "Cria uma cópia pessoal da definição selecionada.");
    AcaoFavoritar = acao("AcaoFavoritar", "Alternar favorita",
                         "Adiciona ou remove a visão da lista de favoritas.");
    AcaoHistorico = acao("AcaoHistorico", "Consultar revisões",
                         "Mostra o histórico de revisões da visão selecionada.");
    AcaoCompartilhar = acao("AcaoCompartilhar", "Compartilhar definição",
                            "Abre as opções de compartilhamento da definição selecionada.");
    AcaoNovoPainel =
        acao("AcaoNovoPainel", "Novo painel", "Abre a criação de um painel de análises.");
    // The menu supplies its own action, which is what goes on the toolbar and what
    // RegistroAlterado enables or disables for all four models at once.
    MenuModelos = new QMenu(U("Começar por um modelo"), this);
    AcaoModelos = MenuModelos->menuAction();
    AcaoModelos->setObjectName(QStringLiteral("AcaoModelos"));
    Dica(AcaoModelos, U("Mostra os modelos disponíveis para criar uma visão."));
    // Addresses of the member pointers, so the loop can fill the fields; same order as kModelos,
    // for example index 1 is ESTOQUE in the table and ModeloEstoque here.
    QAction** modelos[] = {&ModeloVendas, &ModeloEstoque, &ModeloClientes, &ModeloFinanceiro};
    const char* nomes[] = {"ModeloVendas", "ModeloEstoque", "ModeloClientes", "ModeloFinanceiro"};
    for (int i = 0; i < 4; ++i) {
        QAction* m = acao(nomes[i], kModelos[i][1], kModelos[i][2]);
        m->setData(i);
        MenuModelos->addAction(m);
        // The index is captured by value, since the loop variable is gone by the time the action
        // fires.
        connect(m, &QAction::triggered, this, [this, i] { ModeloClick(i); });
        *modelos[i] = m;
    }

    // The toolbar in its groups: close; grouping; new, models, panel, edit, archive; open, copy,
    // favourite; revisions, sharing; refresh.
    BarraFerramenta->clear();
    // Clearing the bar takes the actions off it without deleting those owned elsewhere, so the
    // inherited ones can be added again in the order wanted here.
    BarraFerramenta->addAction(FecharTela);
    BarraFerramenta->addSeparator();
    for (QAction* a : {cad_Grupo, cad_GrupoContrair, cad_GrupoExpandir}) {
        BarraFerramenta->addAction(a);
    }
    BarraFerramenta->addSeparator();
    for (QAction* a : {cad_Novo, AcaoModelos, AcaoNovoPainel, cad_Editar, cad_Excluir}) {
        BarraFerramenta->addAction(a);
    }
    BarraFerramenta->addSeparator();
    for (QAction* a : {AcaoAbrir, AcaoDuplicar, AcaoFavoritar}) {
        BarraFerramenta->addAction(a);
    }
    BarraFerramenta->addSeparator();
    BarraFerramenta->addAction(AcaoHistorico);
    BarraFerramenta->addAction(AcaoCompartilhar);
    BarraFerramenta->addSeparator();
    BarraFerramenta->addAction(cad_Atualizar);
    // The models' button shows its menu only (its caption hidden).
    if (auto* b = qobject_cast<QToolButton*>(BarraFerramenta->widgetForAction(AcaoModelos))) {
        b->setPopupMode(QToolButton::InstantPopup);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setText(QString());
    }
    connect(AcaoAbrir, &QAction::triggered, this, &TfrmCentralAnalisesManutencao::AbrirClick);
    connect(AcaoDuplicar, &QAction::triggered, this, &TfrmCentralAnalisesManutencao::DuplicarClick);
    connect(AcaoFavoritar, &QAction::triggered, this,
            &TfrmCentralAnalisesManutencao::FavoritarClick);
    connect(AcaoHistorico, &QAction::triggered, this,
            &TfrmCentralAnalisesManutencao::HistoricoClick);
    connect(AcaoCompartilhar, &QAction::triggered, this,
            &TfrmCentralAnalisesManutencao::CompartilharClick);
    connect(AcaoNovoPainel, &QAction::triggered, this,
            &TfrmCentralAnalisesManutencao::NovoPainelClick);
    // Each change of the focused row recomputes the enabled actions and the state text for the new
    // item.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { RegistroAlterado(); });
    // A double click takes the same path as the open action, so AbrirClick has to check the
    // selection itself instead of relying on the action being enabled.
    connect(gridDados, &platform::ui::TGradeDados::duploClique, this,
            &TfrmCentralAnalisesManutencao::AbrirClick);
}

// The controller was built around *this, so it is dropped here while the derived members still
// exist; the base destructor runs after they are gone.
TfrmCentralAnalisesManutencao::~TfrmCentralAnalisesManutencao() {
    AdotarControleCadastro(nullptr);
}

TfrmCentralAnalisesManutencao* TfrmCentralAnalisesManutencao::AbrirPeloMenu(QWidget* Dono) {
    return AbrirPeloMenu(Dono, PermissoesUsuarioSessaoAnalise(),
                         QStringLiteral("DtmConn_Firebird"));
}

// Returns null when access is refused or a new tab may not be opened, so callers have to test the
// result. An exception from Abrir is passed on to the caller.
TfrmCentralAnalisesManutencao* TfrmCentralAnalisesManutencao::AbrirPeloMenu(
    QWidget* Dono, const TPermissoesAnalise& Permissoes, const QString& Conexao) {
    if (!VisaoAnalisePermitida(Permissoes, QStringLiteral("PAINEL"))) {
        framework::TMensagemControl::ShowAviso(
            U("Central de Análises"),
            U("Você não tem acesso aos dados necessários para consultar análises."));
        return nullptr;
    }
    if (!framework::PodeAbrirNovaAbaFocando(staticMetaObject)) {
        return nullptr;
    }
    auto* janela = new TfrmCentralAnalisesManutencao(Dono);
    // The window is not shown yet and nobody else has its pointer. Without the delete, a failed
    // Abrir would leave a half-prepared window alive as a child of Dono, or leaked if Dono is
    // null.
    try {
        janela->Abrir(Permissoes, Conexao);
    } catch (...) {
        delete janela;
        throw;
    }
    janela->Exibir();
    return janela;
}

// Prepares the window for one user and one connection, then loads the list. The load comes last
// because it needs the repository, the open fields of Lista and the configured search.
void TfrmCentralAnalisesManutencao::Abrir(const TPermissoesAnalise& Permissoes,
                                          const QString& Conexao) {
    // Translates the analysis permissions into the base form's create, edit and delete bits;
    // archiving takes the place of deleting.
    framework::TPermissoesCadastroSimples bits;
    if (Permissoes.Criar) {
        bits.Incluir(framework::TAcaoCadastroSimples::csIncluir);
    }
    if (Permissoes.Editar) {
        bits.Incluir(framework::TAcaoCadastroSimples::csEditar);
    }
    if (Permissoes.Arquivar) {
        bits.Incluir(framework::TAcaoCadastroSimples::csExcluir);
    }
    framework::TfrmBasicaManutencao::Abrir(bits, false);
    DefinirTituloJanela(U("Central de Análises"));
    FPermissoes = Permissoes;
    FConexao = Conexao;
    // One repository is shared by this window and the save object, and is also handed to the
    // exploration windows and the properties dialog.
    auto repositorio = std::make_shared<TRepositorioVisoesAnalise>(Conexao, Permissoes);
    FRepositorio = repositorio;
    FGravacao = std::make_unique<TGravacaoVisaoAnalise>(repositorio, Permissoes);
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmCentralAnalisesManutencao>>(*this));
    // The order of these fields is the order of the values in CarregarLista's Append, and the
    // sizes 90 and 60 match the cuts made there. Change both places together.
    Lista.Clear();
    Lista.AddField(MakeField(QStringLiteral("ID"), FieldType::BigInt));
    Lista.AddField(MakeField(QStringLiteral("NOME"), FieldType::VarChar, 90));
    Lista.AddField(MakeField(QStringLiteral("CONJUNTO"), FieldType::VarChar, 90));
    Lista.AddField(MakeField(QStringLiteral("PASTA"), FieldType::VarChar, 60));
    Lista.AddField(MakeField(QStringLiteral("PROPRIETARIO"), FieldType::VarChar, 90));
    Lista.AddField(MakeField(QStringLiteral("PAPEL"), FieldType::VarChar, 30));
    Lista.AddField(MakeField(QStringLiteral("FAVORITA"), FieldType::VarChar, 10));
    Lista.AddField(MakeField(QStringLiteral("ALTERADA_EM"), FieldType::Timestamp));
    Lista.AddField(MakeField(QStringLiteral("SITUACAO"), FieldType::VarChar, 30));
    Lista.Open();
    const auto campo = [](const char* nome, const char* rotulo, bool direto) {
        framework::TCampoBusca c = framework::TCampoBusca::Criar(
            QString::fromLatin1(nome), U(rotulo), framework::TModoBusca::bmContem, QString(), true);
        c.TextoDireto = direto;
        return c;
    };
    ConfigurarBusca(
        U("Buscar por nome, pasta, conjunto ou proprietário"),
        {campo("NOME", "Nome", true), campo("PASTA", "Pasta", true),
         campo("CONJUNTO", "Conjunto", true), campo("PROPRIETARIO", "Proprietário", false),
         campo("FAVORITA", "Favorita: Sim / Não", false), campo("SITUACAO", "Situação", false)},
        true, true, {});
    cad_MarcarTudo->setVisible(false);
    ModeloVendas->setEnabled(Permissoes.Vendas);
    ModeloEstoque->setEnabled(Permissoes.Estoque);
    // Purchases by customer needs the customer and the sales permission together; ModeloClick
    // repeats the same rule.
    ModeloClientes->setEnabled(Permissoes.Clientes && Permissoes.Vendas);
    ModeloFinanceiro->setEnabled(Permissoes.Financeiro);
    CarregarLista(0);
}

// Runs a command at once and turns whatever it throws into a message, so that exceptions do not
// escape from a click handler into Qt's event loop. Because the call is synchronous, commands may
// capture locals by reference.
void TfrmCentralAnalisesManutencao::Executar(const std::function<void()>& Comando) {
    try {
        Comando();
    } catch (...) {
        framework::TMensagemControl::TratarExcecao(this, std::current_exception());
    }
}

// Reloads the library and rebuilds the rows. A Selecionar above 0 asks for that view to be focused
// again; 0 leaves the first row. RegistroAlterado may write the state text on the way, so callers
// with a message of their own show it after this returns.
void TfrmCentralAnalisesManutencao::CarregarLista(qint64 Selecionar) {
    // Fetched before Lista is touched: if the query throws, the old rows and FItens are still in
    // place and still agree.
    const QVector<TItemBibliotecaAnalise> itens = FRepositorio->Listar();
    Lista.Close();
    Lista.Open();
    for (const TItemBibliotecaAnalise& i : itens) {
        // Both texts start as unavailable, and an item with a definition problem keeps them. It
        // still gets a row, so its history and, for the owner, archiving remain reachable.
        QString conjunto = U("Indisponível");
        QString situacao = conjunto;
        if (i.ProblemaDefinicao.isEmpty()) {
            situacao = U("Disponível");
            try {
                // A code that the catalogue rejects with EErro is shown as the raw code instead of
                // stopping the whole load.
                conjunto = ConjuntoAnalise(i.Visao.Definicao.Conjunto).Nome;
            } catch (const platform::base::EErro&) {
                conjunto = i.Visao.Definicao.Conjunto;
            }
        }
        // D marks the owner and E an editor; any other role is shown as read access.
        QString papel = QStringLiteral("Consultar");
        if (i.Papel == QLatin1String("D")) {
            papel = U("Proprietário");
        } else if (i.Papel == QLatin1String("E")) {
            papel = U("Editar definição");
        }
        // Positional values, in the order of the AddField calls in Abrir and not of the grid
        // columns: SITUACAO is last here but second in the grid.
        Lista.Append({i.Visao.Id, i.Visao.Nome.left(90), conjunto.left(90), i.Visao.Pasta.left(60),
                      i.ProprietarioNome.left(90), papel,
                      i.Favorita ? QStringLiteral("Sim") : U("Não"),
                      platform::base::TDateTimeToDateTime(i.AlteradaEm), situacao});
    }
    // Replacing FItens invalidates every pointer obtained earlier from Selecionado, so handlers
    // copy the ID before they reload.
    FItens = itens;
    // The search is applied again to the new rows before positioning, so that First and Locate
    // work on the filtered list.
    ReaplicarBusca();
    Lista.First();
    if (Selecionar > 0) {
        Lista.Locate({QStringLiteral("ID")}, {Selecionar});
    }
    gridDados->Recarregar();
    RegistroAlterado();
    if (Lista.IsEmpty()) {
        ExibirEstado(U("Nenhuma visão neste recorte. Use Nova visão ou escolha um modelo."));
    }
}

// Looks up the focused row's item by ID, since the row number need not equal the index in FItens
// once a search is applied. The result points into FItens and is valid until the next reload; it
// is null with no row or no match.
const TItemBibliotecaAnalise* TfrmCentralAnalisesManutencao::Selecionado() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0) {
        return nullptr;
    }
    const qint64 id = Lista.Value(QStringLiteral("ID")).toLongLong();
    for (const TItemBibliotecaAnalise& i : FItens) {
        if (i.Visao.Id == id) {
            return &i;
        }
    }
    return nullptr;
}

// Accepts null, so callers can pass Selecionado's result straight in. A view counts as available
// when it has a positive ID and its definition has no recorded problem.
bool TfrmCentralAnalisesManutencao::Disponivel(const TItemBibliotecaAnalise* Item) const {
    return Item != nullptr && Item->Visao.Id > 0 && Item->ProblemaDefinicao.isEmpty();
}

// Recomputes actions and state text from the selected item. Call it after the selection, FItens or
// FEditor changes, or the toolbar will show the previous situation.
void TfrmCentralAnalisesManutencao::RegistroAlterado() {
    // While an editor is open the library's own actions are all switched off, and they stay so
    // until FEditor is cleared and this runs again.
    if (FEditor) {
        for (QAction* a : {AcaoAbrir, AcaoDuplicar, AcaoFavoritar, AcaoHistorico, AcaoCompartilhar,
                           AcaoNovoPainel, AcaoModelos}) {
            a->setEnabled(false);
        }
        return;
    }
    const TItemBibliotecaAnalise* item = Selecionado();
    const bool selecionado = item != nullptr && item->Visao.Id > 0;
    const bool dono = selecionado && item->Papel == QLatin1String("D");
    const bool edita =
        selecionado && (item->Papel == QLatin1String("D") || item->Papel == QLatin1String("E"));
    const bool disponivel = Disponivel(item);
    // Role and definition count separately. An owner (D) whose definition has a problem can
    // archive, consult revisions and mark as favourite, but not edit, open or copy; an editor (E)
    // in the same case loses editing too and cannot archive.
    AtualizarAcoesCadastro(FPermissoes.Criar, selecionado && edita && disponivel,
                           selecionado && dono);
    AcaoAbrir->setEnabled(disponivel);
    AcaoDuplicar->setEnabled(disponivel && FPermissoes.Criar);
    AcaoFavoritar->setEnabled(selecionado);
    AcaoHistorico->setEnabled(selecionado);
    AcaoCompartilhar->setEnabled(selecionado && dono && FPermissoes.Compartilhar);
    AcaoNovoPainel->setEnabled(FPermissoes.Criar);
    AcaoModelos->setEnabled(FPermissoes.Criar);
    if (selecionado && !disponivel) {
        ExibirEstado(U("Visão indisponível nesta versão. Histórico preservado. ") +
                     item->ProblemaDefinicao);
    } else if (disponivel) {
        ExibirEstado(U("Selecione Abrir para consultar ou Editar para alterar a definição."));
    }
}

// Builds an unsaved view for the current user and company. The ID is not assigned here;
// AbrirEditor takes an ID of 0 or less to mean a creation.
TVisaoAnalise TfrmCentralAnalisesManutencao::NovaVisao(const QString& Conjunto) const {
    TVisaoAnalise v;
    v.Empresa = FPermissoes.Empresa;
    v.Proprietario = FPermissoes.Usuario;
    v.Definicao = DefinicaoPadraoAnalise(Conjunto);
    v.Pasta = U("Minhas visões");
    return v;
}

// Common entry to the editor for new, copied and existing views. It returns silently if one is
// already open or the permission is lacking: a view with ID 0 needs Criar, one with ID 42 needs
// Editar.
void TfrmCentralAnalisesManutencao::AbrirEditor(const TVisaoAnalise& Visao) {
    if (FEditor || (Visao.Id <= 0 && !FPermissoes.Criar) || (Visao.Id > 0 && !FPermissoes.Editar)) {
        return;
    }
    auto* editor = new TfrmCentralAnalisesCadastro(this);
    try {
        editor->Abrir(Visao, FPermissoes, FItens);
        connect(editor->btPrevia, &QPushButton::clicked, this,
                &TfrmCentralAnalisesManutencao::PreviaClick);
        // Set before the editor is shown, because the save and close callbacks passed next do
        // nothing while FEditor is null.
        FEditor = editor;
        MostrarCadastro(
            editor, [this] { SalvarEdicao(); }, [this] { EncerrarEdicao(); });
    } catch (...) {
        // Cleared before the delete so that no handler can find a dangling editor, and so that the
        // library is not left locked after a failure.
        FEditor = nullptr;
        delete editor;
        throw;
    }
    // With FEditor set, this call locks the library's actions.
    RegistroAlterado();
}

// Saves, or checks an earlier save whose outcome is still pending. Rejected keeps the editor open
// with the validation text, confirmed closes it and reloads the list, and any other state shows
// its message and leaves the editor open.
void TfrmCentralAnalisesManutencao::SalvarEdicao() {
    if (!FEditor) {
        return;
    }
    try {
        // While a save is pending the form is not read or sent again; the same button then asks
        // for the outcome of the earlier attempt, which avoids writing it twice.
        const TResultadoGravacaoAnalise r =
            FGravacao->Pendente() ? FGravacao->Conferir() : FGravacao->Salvar(FEditor->Ler());
        FEditor->OperacaoPendente(FGravacao->Pendente());
        if (r.Estado == TEstadoGravacaoAnalise::egRejeitada) {
            FEditor->AvisarValidacao(r.Mensagem);
            return;
        }
        FEditor->ExibirMensagem(r.Mensagem);
        if (r.Estado == TEstadoGravacaoAnalise::egConfirmada) {
            // Cleared before closing and reloading; otherwise RegistroAlterado, called inside
            // CarregarLista, would take its locked branch and leave the actions disabled.
            FEditor = nullptr;
            EncerrarCadastro();
            CarregarLista(r.Visao.Id);
            ExibirEstado(r.Mensagem);
        }
    } catch (const platform::base::EErro& e) {
        // The error may come from the reload, after the editor was already released, in which case
        // the message goes to the library window instead.
        if (FEditor) {
            FEditor->AvisarValidacao(e.Mensagem());
        } else {
            ExibirEstado(e.Mensagem());
        }
    }
}

// Leaves the editor without saving. A pending save has to be ended first; if that fails with
// EErro, the editor stays open and shows the reason.
void TfrmCentralAnalisesManutencao::EncerrarEdicao() {
    if (!FEditor) {
        return;
    }
    if (FGravacao->Pendente()) {
        try {
            FGravacao->EncerrarConferencia();
        } catch (const platform::base::EErro& e) {
            FEditor->AvisarValidacao(e.Mensagem());
            return;
        }
    }
    FEditor = nullptr;
    EncerrarCadastro();
    RegistroAlterado();
    // Shown last, because RegistroAlterado writes its own state text for the selected row.
    ExibirEstado(U("Edição encerrada."));
}

// Opens the results of what is in the form right now, without saving it. Validation problems go
// back to the editor and no window is opened.
void TfrmCentralAnalisesManutencao::PreviaClick() {
    if (!FEditor) {
        return;
    }
    const TVisaoAnalise v = FEditor->Ler();
    const QStringList pendencias = ValidarVisaoAnalise(v);
    if (!pendencias.isEmpty()) {
        FEditor->AvisarValidacao(pendencias);
        return;
    }
    Executar([&] { AbrirExploracao(v); });
}

// Opens a results window for a view, saved or not. The tab limit is tested first, so no window is
// built just to be thrown away.
void TfrmCentralAnalisesManutencao::AbrirExploracao(const TVisaoAnalise& Visao) {
    if (framework::LimiteAbasAtingido()) {
        framework::AvisarLimiteAbas();
        return;
    }
    framework::TfrmPrincipalAbas* principal = framework::JanelaPrincipal();
    // The unique_ptr destroys the window if Configurar throws. Ownership is released once it is
    // configured, to the main window's tabs or, when there is no main window, to a separate
    // top-level window.
    auto janela = std::make_unique<TfrmCentralAnalisesExploracao>(principal);
    janela->Configurar(Visao, FPermissoes, FConexao, FRepositorio);
    TfrmCentralAnalisesExploracao* aberta = janela.release();
    if (principal) {
        principal->AdicionarAba(aberta);
    } else {
        aberta->show();
    }
}

// Starts a view on the first data set the user may see, in this fixed order: if VENDAS is refused
// and ESTOQUE allowed, the editor opens with ESTOQUE. If none is allowed, nothing opens.
void TfrmCentralAnalisesManutencao::NovoClick() {
    Executar([this] {
        if (!FPermissoes.Criar || FEditor) {
            return;
        }
        for (const char* c : {"VENDAS", "ESTOQUE", "CLIENTES", "FINANCEIRO"}) {
            if (VisaoAnalisePermitida(FPermissoes, QString::fromLatin1(c))) {
                AbrirEditor(NovaVisao(QString::fromLatin1(c)));
                return;
            }
        }
    });
}

// Modelo indexes kModelos, so values outside 0 to 3 are turned away before the table is read. An
// editor already open is handled by AbrirEditor, which then does nothing.
void TfrmCentralAnalisesManutencao::ModeloClick(int Modelo) {
    Executar([this, Modelo] {
        if (Modelo < 0 || Modelo > 3 || !FPermissoes.Criar) {
            return;
        }
        const QString conjunto = QString::fromLatin1(kModelos[Modelo][0]);
        // Row 2, CLIENTES, has its own test because this model also needs the sales permission,
        // the same condition that enables ModeloClientes in Abrir.
        const bool permitido = Modelo == 2 ? FPermissoes.Clientes && FPermissoes.Vendas
                                           : VisaoAnalisePermitida(FPermissoes, conjunto);
        if (!permitido) {
            return;
        }
        TVisaoAnalise v = NovaVisao(conjunto);
        v.Nome = U(kModelos[Modelo][1]);
        AbrirEditor(v);
    });
}

// A panel is a view on the PAINEL data set, so it uses the same editor and the same saving path as
// the others.
void TfrmCentralAnalisesManutencao::NovoPainelClick() {
    Executar([this] {
        if (!FPermissoes.Criar) {
            return;
        }
        TVisaoAnalise v = NovaVisao(QStringLiteral("PAINEL"));
        v.Nome = QStringLiteral("Meu painel");
        AbrirEditor(v);
    });
}

void TfrmCentralAnalisesManutencao::EditarClick() {
    Executar([this] {
        const TItemBibliotecaAnalise* item = Selecionado();
        // The enabled state of cad_Editar stands in for the role test made in RegistroAlterado, so
        // the rule is not repeated here.
        if (FEditor || !Disponivel(item) || !cad_Editar->isEnabled()) {
            return;
        }
        // The view is loaded again by ID, so the editor starts from what the repository returns
        // now and not from the copy fetched with the list.
        AbrirEditor(FRepositorio->Carregar(item->Visao.Id));
    });
}

void TfrmCentralAnalisesManutencao::AbrirClick() {
    Executar([this] {
        const TItemBibliotecaAnalise* item = Selecionado();
        if (FEditor || !Disponivel(item)) {
            return;
        }
        AbrirExploracao(FRepositorio->Carregar(item->Visao.Id));
    });
}

void TfrmCentralAnalisesManutencao::DuplicarClick() {
    Executar([this] {
        const TItemBibliotecaAnalise* item = Selecionado();
        if (FEditor || !Disponivel(item) || !FPermissoes.Criar) {
            return;
        }
        TVisaoAnalise v = FRepositorio->Carregar(item->Visao.Id);
        // With ID and revision at 0, AbrirEditor treats the copy as a creation, and the source
        // view is left alone. Nothing is stored until the user saves.
        v.Id = 0;
        v.Revisao = 0;
        v.Proprietario = FPermissoes.Usuario;
        // The prefix takes 8 characters and the whole is cut to 90: a name of 85 would give 93, so
        // its last 3 characters are dropped.
        v.Nome = (U("Cópia · ") + v.Nome).left(90);
        AbrirEditor(v);
    });
}

void TfrmCentralAnalisesManutencao::FavoritarClick() {
    Executar([this] {
        const TItemBibliotecaAnalise* item = Selecionado();
        if (FEditor || item == nullptr || item->Visao.Id <= 0) {
            return;
        }
        // Copied because CarregarLista replaces FItens, after which item no longer points to a
        // valid element.
        const qint64 id = item->Visao.Id;
        // The flag is flipped from the preference read now, not from the list's value, which may
        // be older.
        TPreferenciaAnalise p = FRepositorio->Preferencia(id);
        p.Favorita = !p.Favorita;
        FRepositorio->SalvarPreferencia(p, id);
        CarregarLista(id);
    });
}

// Needs the owner role and the archive permission. Availability is not tested, so a view with a
// definition problem can be archived as well.
void TfrmCentralAnalisesManutencao::ArquivarClick() {
    Executar([this] {
        const TItemBibliotecaAnalise* item = Selecionado();
        if (FEditor || item == nullptr || item->Visao.Id <= 0 ||
            item->Papel != QLatin1String("D") || !FPermissoes.Arquivar) {
            return;
        }
        // ID and revision are taken before the question is shown, so the archive call does not
        // depend on item still being valid after the answer.
        const qint64 id = item->Visao.Id;
        const qint32 revisao = item->Visao.Revisao;
        // No is the default: the archive cannot be undone and hides the view from its owner.
        if (framework::TMensagemControl::ShowConfirmacaoComTitulo(
                QStringLiteral("Arquivar visão"),
                U("Arquivar a visão “") + item->Visao.Nome + U("”? As revisões serão preservadas."),
                1) != framework::mrYes) {
            return;
        }
        FRepositorio->Arquivar(revisao, id);
        CarregarLista(0);
        ExibirEstado(U("Visão arquivada. Histórico preservado."));
    });
}

// Reloads and returns to the same view. The ID is read before the call and passed by value, so
// replacing FItens inside does not affect it. With an editor open, the actions remain locked after
// the reload.
void TfrmCentralAnalisesManutencao::AtualizarClick() {
    Executar([this] {
        const TItemBibliotecaAnalise* item = Selecionado();
        CarregarLista(item != nullptr ? item->Visao.Id : 0);
    });
}

// Open to any role and also to views with a definition problem; the selection is checked in
// AbrirPropriedades.
void TfrmCentralAnalisesManutencao::HistoricoClick() {
    Executar([this] { AbrirPropriedades(true); });
}

void TfrmCentralAnalisesManutencao::CompartilharClick() {
    Executar([this] {
        const TItemBibliotecaAnalise* item = Selecionado();
        if (item == nullptr || item->Papel != QLatin1String("D") || !FPermissoes.Compartilhar) {
            return;
        }
        AbrirPropriedades(false);
    });
}

// Shows the properties dialog for the selected view, on revisions or on sharing according to
// Historico. If it is accepted, the copy it returns goes to AbrirEditor, whose permission test
// depends on that copy's ID.
void TfrmCentralAnalisesManutencao::AbrirPropriedades(bool Historico) {
    const TItemBibliotecaAnalise* item = Selecionado();
    if (FEditor || item == nullptr || item->Visao.Id <= 0) {
        return;
    }
    TfrmCentralAnalisesPropriedades dialogo(this);
    dialogo.Configurar(item->Visao, FRepositorio, Historico, FPermissoes);
    if (dialogo.exec() == QDialog::Accepted) {
        AbrirEditor(dialogo.Copia());
    }
}

// An open editor is what blocks closing. A pending save is covered too, since the editor stays
// open until the save is confirmed or the check is ended.
bool TfrmCentralAnalisesManutencao::PodeFechar() const {
    return !FEditor;
}

QString TfrmCentralAnalisesManutencao::OrientacaoFechamento() const {
    // FGravacao is null until Abrir has run, hence the test before asking it. A pending save gets
    // its own guidance, because the usual advice to save or cancel does not say how to settle it.
    if (FGravacao && FGravacao->Pendente()) {
        return U(
            "Use Conferir para consultar a gravação ou Encerrar sem confirmar antes de "
            "fechar.");
    }
    return U("Salve ou cancele a edição da visão na aba indicada antes de fechar.");
}

}  // namespace analytics
