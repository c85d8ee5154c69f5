/*
 * Lets the user work with a list of records in a tab: it builds the toolbar, search row, filter
 * panel, grid and register host, and runs its record commands through a guard against exceptions.
 * Free functions turn menu rights into allowed actions and decide whether an already open tab is
 * reused. AbrirRegistro joins both: it checks the rights, finds or creates the list, positions it
 * on a key and triggers the same actions a click would. New, edit, delete and refresh go on to
 * FControleCadastro, which may be absent. Export goes from a file dialog to ExportarPara, which
 * completes the list before writing.
 */
#include "framework/forms/ui/frm_basica_manutencao.h"

#include "framework/forms/ui/barra_comandos_lista.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/janelas.h"
#include "platform/db/errors.h"
#include "platform/ui/dialogo_arquivo.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/exportacao_grade.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/teclas_formulario.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace framework {

namespace {
// Shared by the whole program. While false, PodeAbrirNovaAba answers yes at once and no question
// appears.
bool gPerguntarAbaAberta = true;

// Runs a command of the window: an exception must not cross Qt's signal delivery, so it is
// shown here (a silent abort stays silent).
void ExecutarComando(const std::function<void()>& comando) {
    // EAbort is caught ahead of the general case, so a cancelled command shows no error. Anything
    // not derived from std::exception still passes out.
    try {
        comando();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}
}  // namespace

// Both results are cleared first, so a refusal leaves no rights from an earlier call behind.
// Acessar rules the others: with Acessar false and Inserir true the set stays empty and the answer
// is false. With access but no other right the answer is true with an empty set, a list that can
// just be viewed.
bool PermissoesDoMenu(const TPermissaoMenu& Direito, TPermissoesCadastroSimples& Permissoes,
                      bool& PodeExportar) {
    Permissoes = {};
    PodeExportar = false;
    if (!Direito.Acessar)
        return false;
    if (Direito.Inserir)
        Permissoes.Incluir(TAcaoCadastroSimples::csIncluir);
    if (Direito.Alterar)
        Permissoes.Incluir(TAcaoCadastroSimples::csEditar);
    if (Direito.Excluir)
        Permissoes.Incluir(TAcaoCadastroSimples::csExcluir);
    PodeExportar = Direito.GerarArquivo;
    return true;
}

// Without a session, or with a user code of zero or less, no menu is looked up and access is
// refused. The results are cleared here as well because that exit does not reach PermissoesDoMenu.
bool PermissoesMenuUsuario(const QString& Menu, TPermissoesCadastroSimples& Permissoes,
                           bool& PodeExportar) {
    Permissoes = {};
    PodeExportar = false;
    if (!SessaoIniciada() || UsuarioSessao().Codigo() <= 0)
        return false;
    return PermissoesDoMenu(UsuarioSessao().Permissao(Menu), Permissoes, PodeExportar);
}

void DefinirPerguntaAbaAberta(bool Valor) {
    gPerguntarAbaAberta = Valor;
}
bool PerguntarAbaAberta() {
    return gPerguntarAbaAberta;
}

// Has three outcomes: true means create a tab; false with Aberta set means use that one; false
// with Aberta null means the user gave up and nothing opens.
bool PodeAbrirNovaAba(const QMetaObject& Classe, QWidget*& Aberta,
                      const std::function<bool(QWidget*)>& Corresponde) {
    Aberta = nullptr;
    TfrmPrincipalAbas* principal = JanelaPrincipal();
    if (!gPerguntarAbaAberta || !principal)
        return true;
    for (QWidget* aba : principal->Abas()) {
        // Compares the exact class, so a tab of a derived class does not count as open.
        if (!aba || aba->metaObject() != &Classe)
            continue;
        if (Corresponde && !Corresponde(aba))
            continue;
        // The question is put for the first match only: whatever the answer, the function returns
        // and later matching tabs are not looked at.
        const TModalResult r = TMensagemControl::EscolherAberturaDeAba(aba->windowTitle());
        if (r == mrYes) {
            Aberta = aba;
            return false;
        }
        return r == mrNo;
    }
    return true;
}

// Wraps the question for callers that need no handle on the open tab: it brings the chosen one
// forward itself. False therefore also covers giving up, when no tab is brought forward.
bool PodeAbrirNovaAbaFocando(const QMetaObject& Classe,
                             const std::function<bool(QWidget*)>& Corresponde) {
    QWidget* aberta = nullptr;
    if (PodeAbrirNovaAba(Classe, aberta, Corresponde))
        return true;
    if (aberta) {
        if (auto* principal = JanelaPrincipal())
            principal->AtivarAba(aberta);
        aberta->show();
    }
    return false;
}

// Opens the list on one record, or on a new one when Chave is null, and returns the list used. It
// gives null when the owner or a right is missing, when the user gives up at the question, or when
// a newly made list does not hold the record. On both paths PrepararLista runs first and the
// action last.
TfrmBasicaManutencao* TfrmBasicaManutencao::AbrirRegistro(
    const QMetaObject& Classe, QWidget* AOwner, const QString& Menu, const QVariant& Chave,
    const std::function<TfrmBasicaManutencao*(TPermissoesCadastroSimples, bool)>& Criar,
    const std::function<void(TfrmBasicaManutencao*)>& PrepararLista) {
    TPermissoesCadastroSimples permissoes;
    bool podeExportar = false;
    if (!AOwner || !PermissoesMenuUsuario(Menu, permissoes, podeExportar))
        return nullptr;
    const bool novo = Chave.isNull();
    // The right asked for depends on the key: a null Chave needs csIncluir, a filled one csEditar.
    if (!permissoes.Contem(novo ? TAcaoCadastroSimples::csIncluir : TAcaoCadastroSimples::csEditar))
        return nullptr;
    QWidget* aberta = nullptr;
    // The filter runs before PodeAbrirNovaAba returns, so it can hold Chave by reference. A list
    // whose PodeFechar is false is not offered. A new record fits any other list of the class,
    // while an edit needs one that already holds the key.
    const bool novaAba = PodeAbrirNovaAba(Classe, aberta, [novo, &Chave](QWidget* aba) {
        auto* lista = qobject_cast<TfrmBasicaManutencao*>(aba);
        if (!lista || !lista->PodeFechar())
            return false;
        if (novo)
            return true;
        // Compared as the edit path's Locate does, without moving the list of a tab the
        // user may not pick.
        return lista->Lista.FieldIndex(QStringLiteral("CODIGO")) >= 0 &&
               lista->Lista.Find({QStringLiteral("CODIGO")}, {Chave}) >= 0;
    });
    if (novaAba) {
        TfrmBasicaManutencao* janela = Criar(permissoes, podeExportar);
        // Until it is returned, janela belongs to this function: if preparing, showing or the
        // action throws, it is deleted and the exception goes on.
        try {
            // Comes before the search because it may change which records the list holds.
            if (PrepararLista)
                PrepararLista(janela);
            if (novo) {
                janela->Exibir();
                janela->cad_Novo->trigger();
            } else if (janela->LocalizarCodigo(Chave)) {
                janela->Exibir();
                janela->cad_Editar->trigger();
            } else {
                TMensagemControl::ShowAviso(QStringLiteral("Cadastro"),
                                            QString::fromUtf8("O registro selecionado não está "
                                                              "disponível."));
                // Exibir has not run on this path, so the user gets the notice alone and not a
                // window that comes and goes.
                delete janela;
                return nullptr;
            }
        } catch (...) {
            delete janela;
            throw;
        }
        return janela;
    }
    // aberta is null when the user gave up, and casting null gives null, so that case ends here
    // too.
    auto* lista = qobject_cast<TfrmBasicaManutencao*>(aberta);
    if (!lista)
        return nullptr;
    if (PrepararLista)
        PrepararLista(lista);
    if (auto* principal = JanelaPrincipal())
        principal->AtivarAba(lista);
    lista->show();
    // The key is sought again, since PrepararLista may have changed the list and the earlier match
    // did not move it. If the record is gone the list is still shown and returned, without opening
    // an editor.
    if (novo)
        lista->cad_Novo->trigger();
    else if (lista->LocalizarCodigo(Chave))
        lista->cad_Editar->trigger();
    return lista;
}

// The column is checked first, so a list without CODIGO gives false with no search. On success the
// list stands on the record that cad_Editar is then meant to act on.
bool TfrmBasicaManutencao::LocalizarCodigo(const QVariant& Chave) {
    return Lista.FieldIndex(QStringLiteral("CODIGO")) >= 0 &&
           Lista.Locate({QStringLiteral("CODIGO")}, {Chave});
}

// The comma expression runs VerificarLimiteAbas before the base is built: if it throws, no part of
// the window comes to exist.
TfrmBasicaManutencao::TfrmBasicaManutencao(QWidget* parent)
    : TfrmBasico((VerificarLimiteAbas(), parent)) {
    setMinimumSize(780, 450);
    SetTudoMaisculo(false);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    BarraFerramenta = new QToolBar(this);
    BarraFerramenta->setObjectName(QStringLiteral("BarraFerramenta"));
    // addAction ties the shortcut to this window, and WidgetWithChildrenShortcut limits it to when
    // the focus is inside. With a window-wide context, two open lists could both claim F5 and Qt
    // would treat the key as ambiguous.
    auto criar = [this](const char* nome, const QString& texto, const QKeySequence& atalho) {
        auto* a = new QAction(texto, this);
        a->setObjectName(QString::fromLatin1(nome));
        if (!atalho.isEmpty()) {
            a->setShortcut(atalho);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        addAction(a);
        return a;
    };
    FecharTela = criar("FecharTela", QStringLiteral("Fechar"), QKeySequence(Qt::ALT | Qt::Key_F4));
    cad_Novo = criar("cad_Novo", QStringLiteral("Novo"), QKeySequence(Qt::Key_Insert));
    cad_Editar = criar("cad_Editar", QStringLiteral("Editar"), QKeySequence(Qt::Key_F12));
    cad_Excluir =
        criar("cad_Excluir", QStringLiteral("Excluir"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    cad_Atualizar = criar("cad_Atualizar", QStringLiteral("Atualizar"), QKeySequence(Qt::Key_F5));
    cad_ExpExcel = criar("cad_ExpExcel", QStringLiteral("Exportar como planilha"), {});
    cad_ExpCSV = criar("cad_ExpCSV", QStringLiteral("Exportar como CSV"), {});
    cad_ExpHTML = criar("cad_ExpHTML", QStringLiteral("Exportar como página Web"), {});
    cad_ExpXML = criar("cad_ExpXML", QStringLiteral("Exportar como XML"), {});
    cad_MarcarTudo =
        criar("cad_MarcarTudo", QStringLiteral("Marcar Tudo"), QKeySequence(Qt::CTRL | Qt::Key_A));
    cad_Grupo = criar("cad_Grupo", QStringLiteral("Agrupar"), {});
    cad_Grupo->setCheckable(true);
    cad_GrupoContrair = criar("cad_GrupoContrair", QStringLiteral("Contrair grupo"), {});
    cad_GrupoExpandir = criar("cad_GrupoExpandir", QStringLiteral("Expandir grupos"), {});
    cad_GrupoContrair->setEnabled(false);
    cad_GrupoExpandir->setEnabled(false);

    men_Exportar = new QMenu(QStringLiteral("Exportar"), this);
    men_Exportar->setObjectName(QStringLiteral("men_Exportar"));
    men_Exportar->addAction(cad_ExpExcel);
    men_Exportar->addAction(cad_ExpCSV);
    men_Exportar->addAction(cad_ExpHTML);
    men_Exportar->addAction(cad_ExpXML);

    // The menus and the toolbar hold the same QAction objects, so enabling or disabling one
    // changes it in both places at once.
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    men_Manutencao = MainMenu->addMenu(QString::fromUtf8("Manutenção"));
    men_Manutencao->setObjectName(QStringLiteral("men_Manutencao"));
    men_Manutencao->addAction(cad_Novo);
    men_Manutencao->addAction(cad_Editar);
    men_Manutencao->addAction(cad_Excluir);
    men_Manutencao->addAction(cad_Atualizar);
    men_Manutencao->addSeparator();
    men_Manutencao->addAction(cad_MarcarTudo);
    men_Manutencao->addAction(cad_Grupo);
    men_Manutencao->addSeparator();
    men_Manutencao->addAction(FecharTela);
    men_Utilitario = MainMenu->addMenu(QString::fromUtf8("Utilitários"));
    men_Utilitario->setObjectName(QStringLiteral("men_Utilitario"));
    men_Utilitario->addAction(cad_ExpExcel);
    men_Utilitario->addAction(cad_ExpCSV);
    men_Utilitario->addAction(cad_ExpHTML);
    men_Utilitario->addAction(cad_ExpXML);
    raiz->addWidget(MainMenu);

    BarraFerramenta->addAction(FecharTela);
    BarraFerramenta->addSeparator();
    BarraFerramenta->addAction(cad_Grupo);
    BarraFerramenta->addAction(cad_GrupoContrair);
    BarraFerramenta->addAction(cad_GrupoExpandir);
    BarraFerramenta->addSeparator();
    BarraFerramenta->addAction(cad_Novo);
    BarraFerramenta->addAction(cad_Editar);
    BarraFerramenta->addAction(cad_Excluir);
    BarraFerramenta->addSeparator();
    BarraFerramenta->addAction(cad_Atualizar);
    BarraFerramenta->addAction(men_Exportar->menuAction());
    // The menu's action has no command of its own, so the button opens the menu on a plain click.
    if (auto* botao = qobject_cast<QToolButton*>(
            BarraFerramenta->widgetForAction(men_Exportar->menuAction())))
        botao->setPopupMode(QToolButton::InstantPopup);
    BarraFerramenta->addSeparator();
    BarraFerramenta->addAction(cad_MarcarTudo);
    raiz->addWidget(BarraFerramenta);
    // The bar flows on as many rows as its commands need, from the first showing on.
    DistribuirBarraFerramenta(*this);

    pnBusca = new QWidget(this);
    pnBusca->setObjectName(QStringLiteral("pnBusca"));
    auto* busca = new QHBoxLayout(pnBusca);
    busca->setContentsMargins(8, 6, 8, 6);
    edBusca = new QLineEdit(pnBusca);
    edBusca->setObjectName(QStringLiteral("edBusca"));
    // Enter runs the search instead of moving on.
    edBusca->setProperty(platform::ui::TFiltroTeclasFormulario::kPropriedadeEnterProprio, true);
    btBusca = new QPushButton(QStringLiteral("Buscar"), pnBusca);
    btLimparBusca = new QPushButton(QStringLiteral("Limpar busca"), pnBusca);
    btFiltros = new QPushButton(QStringLiteral("Filtros"), pnBusca);
    btFiltros->setObjectName(QStringLiteral("btFiltros"));
    btBusca->setAutoDefault(false);
    btLimparBusca->setAutoDefault(false);
    btFiltros->setAutoDefault(false);
    btFiltros->hide();
    busca->addWidget(edBusca, 1);
    busca->addWidget(btBusca);
    busca->addWidget(btLimparBusca);
    busca->addWidget(btFiltros);
    pnBusca->hide();
    raiz->addWidget(pnBusca);

    // The grid works on the member Lista, so it has to be gone before Lista is; the destructor
    // sees to that.
    gridDados = new platform::ui::TGradeDados(Lista, this);
    gridDados->setObjectName(QStringLiteral("gridDados"));
    raiz->addWidget(gridDados, 1);
    pnSelecao = new QLabel(this);
    pnSelecao->setObjectName(QStringLiteral("pnSelecao"));
    pnSelecao->setContentsMargins(6, 2, 6, 2);
    pnSelecao->hide();
    raiz->addWidget(pnSelecao);

    auto* barra = new QWidget(this);
    auto* status = new QHBoxLayout(barra);
    status->setContentsMargins(6, 2, 6, 2);
    lbStatusRegistro = new QLabel(barra);
    lbStatusRegistro->setFixedWidth(150);
    lbStatusMensagem = new QLabel(barra);
    status->addWidget(lbStatusRegistro);
    status->addWidget(lbStatusMensagem, 1);
    raiz->addWidget(barra);

    // The floating filter panel, in front of the grid while open.
    pnFiltros = new QFrame(this);
    // Not added to raiz, so the layout does not place it and it can float over the list. Being
    // created after the grid it is stacked above it, and the filled background keeps the grid from
    // showing through.
    pnFiltros->setObjectName(QStringLiteral("pnFiltros"));
    pnFiltros->setFrameShape(QFrame::StyledPanel);
    pnFiltros->setAutoFillBackground(true);
    auto* filtros = new QVBoxLayout(pnFiltros);
    pnFiltrosDiretos = new QScrollArea(pnFiltros);
    pnFiltrosDiretos->setObjectName(QStringLiteral("pnFiltrosDiretos"));
    pnFiltrosDiretos->setFrameShape(QFrame::NoFrame);
    pnFiltrosDiretos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fluxoFiltrosDiretos = new QWidget;
    fluxoFiltrosDiretos->setObjectName(QStringLiteral("fluxoFiltrosDiretos"));
    new QGridLayout(fluxoFiltrosDiretos);
    // setWidget takes ownership of fluxoFiltrosDiretos, which was created without a parent. The
    // area is not set resizable, so the inner widget keeps the size it is given and does not
    // follow the viewport.
    pnFiltrosDiretos->setWidget(fluxoFiltrosDiretos);
    pnFiltrosDiretos->hide();
    filtros->addWidget(pnFiltrosDiretos);
    lbCampo = new QLabel(QStringLiteral("Campo"), pnFiltros);
    cbCampoFiltro = new QComboBox(pnFiltros);
    cbCampoFiltro->setObjectName(QStringLiteral("cbCampoFiltro"));
    lbValor = new QLabel(QStringLiteral("Valor"), pnFiltros);
    edValorFiltro = new QLineEdit(pnFiltros);
    edValorFiltro->setObjectName(QStringLiteral("edValorFiltro"));
    lsFiltros = new QListWidget(pnFiltros);
    lsFiltros->setObjectName(QStringLiteral("lsFiltros"));
    lsFiltros->setMaximumHeight(90);
    filtros->addWidget(lbCampo);
    filtros->addWidget(cbCampoFiltro);
    filtros->addWidget(lbValor);
    filtros->addWidget(edValorFiltro);
    filtros->addWidget(lsFiltros);
    pnPeriodo = new QWidget(pnFiltros);
    pnPeriodo->setObjectName(QStringLiteral("pnPeriodo"));
    auto* periodo = new QHBoxLayout(pnPeriodo);
    periodo->setContentsMargins(0, 0, 0, 0);
    cbCampoPeriodo = new QComboBox(pnPeriodo);
    cbCampoPeriodo->setObjectName(QStringLiteral("cbCampoPeriodo"));
    edPeriodoInicio = new platform::ui::TEditorData(pnPeriodo);
    edPeriodoInicio->setObjectName(QStringLiteral("edPeriodoInicio"));
    edPeriodoFim = new platform::ui::TEditorData(pnPeriodo);
    edPeriodoFim->setObjectName(QStringLiteral("edPeriodoFim"));
    periodo->addWidget(new QLabel(QString::fromUtf8("Período"), pnPeriodo));
    periodo->addWidget(cbCampoPeriodo);
    periodo->addWidget(edPeriodoInicio);
    periodo->addWidget(new QLabel(QStringLiteral("a"), pnPeriodo));
    periodo->addWidget(edPeriodoFim);
    pnPeriodo->hide();
    filtros->addWidget(pnPeriodo);
    auto* acoes = new QHBoxLayout;
    btLimparFiltros = new QPushButton(QStringLiteral("Limpar filtros"), pnFiltros);
    btCancelarFiltros = new QPushButton(QStringLiteral("Cancelar"), pnFiltros);
    btAplicarFiltros = new QPushButton(QStringLiteral("Aplicar"), pnFiltros);
    for (QPushButton* b : {btLimparFiltros, btCancelarFiltros, btAplicarFiltros}) {
        b->setAutoDefault(false);
        acoes->addWidget(b);
    }
    filtros->addLayout(acoes);
    pnFiltros->hide();

    // The backdrop over the list (black, alpha 72 of 255) and the host of a register tab.
    pnFundoCadastro = new QWidget(this);
    pnFundoCadastro->setObjectName(QStringLiteral("pnFundoCadastro"));
    pnFundoCadastro->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one widget; a bare background rule would tint its children too.
    pnFundoCadastro->setStyleSheet(
        QStringLiteral("QWidget#pnFundoCadastro { background-color: rgba(0, 0, 0, 72); }"));
    pnFundoCadastro->hide();
    // A child of the backdrop, so it is hidden and deleted together with it.
    pnCadastro = new QScrollArea(pnFundoCadastro);
    pnCadastro->setObjectName(QStringLiteral("pnCadastro"));
    pnCadastro->setWidgetResizable(true);
    pnCadastro->setFrameShape(QFrame::NoFrame);

    connect(FecharTela, &QAction::triggered, this, [this] { FecharJanelaOuAba(this); });
    connect(cad_MarcarTudo, &QAction::triggered, this, [this] { btMarcarTudoClick(); });
    connect(cad_Grupo, &QAction::triggered, this, [this] { cad_PainelExecute(); });
    connect(cad_GrupoContrair, &QAction::triggered, this, [this] { cad_GrupoContrairClick(); });
    connect(cad_GrupoExpandir, &QAction::triggered, this, [this] { cad_GrupoExpandirClick(); });
    connect(gridDados, &platform::ui::TGradeDados::selecaoAlterada, this, [this](int n) {
        pnSelecao->setText(n >= 1 ? QStringLiteral("%1 selecionados").arg(n) : QString());
    });
    connect(btFiltros, &QPushButton::clicked, this,
            [this] { ExecutarComando([this] { AlternarFiltrosClick(); }); });
    connect(btAplicarFiltros, &QPushButton::clicked, this,
            [this] { ExecutarComando([this] { AplicarFiltrosClick(); }); });
    connect(btLimparFiltros, &QPushButton::clicked, this,
            [this] { ExecutarComando([this] { LimparFiltrosClick(); }); });
    connect(btCancelarFiltros, &QPushButton::clicked, this, [this] { CancelarFiltrosClick(); });
    connect(cbCampoFiltro, &QComboBox::currentIndexChanged, this, [this] { CampoFiltroChange(); });
    // textEdited fires for the user's typing alone, so a value that code puts in the field does
    // not run ValorFiltroChange. currentIndexChanged, above, fires when code changes the index as
    // well.
    connect(edValorFiltro, &QLineEdit::textEdited, this, [this] { ValorFiltroChange(); });
    // The item carries in UserRole the value that identifies its field in the combo's data.
    // Selecting another index runs CampoFiltroChange through the signal; if no entry matches, the
    // combo stays as it is and the focus still goes to the value.
    connect(lsFiltros, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int i = cbCampoFiltro->findData(item->data(Qt::UserRole));
        if (i >= 0)
            cbCampoFiltro->setCurrentIndex(i);
        edValorFiltro->setFocus();
    });
    connect(cad_ExpExcel, &QAction::triggered, this, [this] {
        Exportar(QStringLiteral("xlsx"), QStringLiteral("Pasta de trabalho do Excel|*.xlsx"));
    });
    connect(cad_ExpCSV, &QAction::triggered, this,
            [this] { Exportar(QStringLiteral("csv"), QStringLiteral("Arquivo CSV|*.csv")); });
    connect(cad_ExpHTML, &QAction::triggered, this,
            [this] { Exportar(QStringLiteral("html"), QStringLiteral("Página web|*.html")); });
    connect(cad_ExpXML, &QAction::triggered, this,
            [this] { Exportar(QStringLiteral("xml"), QStringLiteral("Arquivo de dados|*.xml")); });
    // FControleCadastro is tested at each click and not when connecting, so it may be set after
    // construction; without one the command does nothing.
    connect(cad_Novo, &QAction::triggered, this, [this] {
        if (FControleCadastro)
            ExecutarComando([this] { FControleCadastro->NovoClick(); });
    });
    connect(cad_Editar, &QAction::triggered, this, [this] {
        if (FControleCadastro)
            ExecutarComando([this] { FControleCadastro->EditarClick(); });
    });
    connect(cad_Excluir, &QAction::triggered, this, [this] {
        if (FControleCadastro)
            ExecutarComando([this] { FControleCadastro->ExcluirClick(); });
    });
    connect(cad_Atualizar, &QAction::triggered, this, [this] {
        if (FControleCadastro)
            ExecutarComando([this] { FControleCadastro->AtualizarClick(); });
    });
    // Goes through the action, so that a double click does nothing while editing is disabled.
    connect(gridDados, &platform::ui::TGradeDados::duploClique, this, [this] {
        if (cad_Editar->isEnabled())
            cad_Editar->trigger();
    });
    // posicao is turned into the grid's row by LinhaDaPosicao and then counted from 1: row 4 with
    // a total of 20 shows "Registro 5 de 20". A negative posicao clears the text.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this](int posicao, int total) {
                lbStatusRegistro->setText(
                    posicao < 0 ? QString()
                                : QStringLiteral("Registro %1 de %2")
                                      .arg(gridDados->Modelo()->LinhaDaPosicao(posicao) + 1)
                                      .arg(total));
            });
    connect(btBusca, &QPushButton::clicked, this,
            [this] { ExecutarComando([this] { AplicarBuscaClick(); }); });
    // Enter presses the button and does not call the search itself, so a disabled button blocks
    // the key too. While a register tab is shown the key is ignored.
    connect(edBusca, &QLineEdit::returnPressed, this, [this] {
        if (btBusca->isEnabled() && !FCadastroExibido)
            btBusca->click();
    });
    connect(btLimparBusca, &QPushButton::clicked, this,
            [this] { ExecutarComando([this] { LimparBuscaClick(); }); });
    ConfigurarExportacao(QString(), false);
}

TfrmBasicaManutencao::~TfrmBasicaManutencao() {
    // The controller goes before the widgets it talks to, and the grid before the table it
    // shows (child widgets would otherwise outlive the table).
    FControleCadastro.reset();
    // Takes pnCadastro and its contents with it, as they are its children.
    delete pnFundoCadastro;
    delete gridDados;
    gridDados = nullptr;
}

// Recasts the filter text: "Arquivo CSV|*.csv" becomes "Arquivo CSV (*.csv)". A title "Clientes"
// with the extension "csv" proposes "Clientes.csv". An empty path means that no file was chosen
// and is reported as false.
bool TfrmBasicaManutencao::ExecutarDialogoExportacao(const QString& Extensao, const QString& Filtro,
                                                     QString& Arquivo) {
    const QString filtro = Filtro.section(QLatin1Char('|'), 0, 0) + QStringLiteral(" (") +
                           Filtro.section(QLatin1Char('|'), 1, 1) + QLatin1Char(')');
    Arquivo = platform::ui::EscolherArquivoParaSalvar(
        this, QString(), FTituloExportacao + QLatin1Char('.') + Extensao, filtro);
    return !Arquivo.isEmpty();
}

// Permission and PodeFechar are settled before the dialog opens, so the user is not asked for a
// file when no export will run. The writing goes through ExecutarComando, which shows a failure.
void TfrmBasicaManutencao::Exportar(const QString& Extensao, const QString& Filtro) {
    if (!FExportacaoPermitida || !PodeFechar())
        return;
    QString arquivo;
    if (!ExecutarDialogoExportacao(Extensao, Filtro, arquivo))
        return;
    ExecutarComando([&] { ExportarPara(Extensao, arquivo); });
}

bool TfrmBasicaManutencao::ExportarPara(const QString& Extensao, const QString& Arquivo) {
    const QString completo = QFileInfo(Arquivo).absoluteFilePath();
    // The suffix is what follows the last dot: "lista.CSV" passes for csv, "lista.csv.txt" does
    // not. A mismatch is refused, not corrected, before any record is loaded.
    if (QFileInfo(completo).suffix().compare(Extensao, Qt::CaseInsensitive) != 0) {
        TMensagemControl::ShowAviso(
            QString::fromUtf8("Exportação"),
            QString::fromUtf8("Informe um arquivo com a extensão .%1.").arg(Extensao));
        return false;
    }
    const TIdEspera espera = TMensagemControl::IniciarEspera(
        QString::fromUtf8("Preparando os registros para exportação..."), 0, 1, false);
    // A list loaded in batches is exported whole; the load reports its own failure.
    if (!CarregarRecorteCompleto()) {
        TMensagemControl::ConcluirEspera(espera);
        return false;
    }
    // The exporters read the grid's model, so the groups are opened first; nothing here closes
    // them again afterwards.
    gridDados->ExpandirGrupos();
    try {
        TMensagemControl::AtualizarEtapa(espera, QStringLiteral("Gerando arquivo"),
                                         QString::fromUtf8("Exportando registros da listagem..."),
                                         0, 100);
        auto progresso = [espera](int p) {
            TMensagemControl::AtualizarEtapa(
                espera, QStringLiteral("Gerando arquivo"),
                QString::fromUtf8("Exportando registros da listagem..."), p, 100);
        };
        const auto& modelo = *gridDados->Modelo();
        // The extension alone picks the writer, and anything other than xlsx, html or xml is
        // written as CSV: a direct call with "txt" for a .txt file gives CSV content.
        if (Extensao.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0)
            platform::ui::ExportarXlsx(modelo, completo, progresso);
        else if (Extensao.compare(QLatin1String("html"), Qt::CaseInsensitive) == 0)
            platform::ui::ExportarHtml(modelo, completo, progresso);
        else if (Extensao.compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0)
            platform::ui::ExportarXml(modelo, completo, progresso);
        else
            platform::ui::ExportarCsv(modelo, completo, progresso);
    } catch (...) {
        // Ends the wait before passing the error on, or it would still be open when Exportar's
        // guard shows the message.
        TMensagemControl::ConcluirEspera(espera);
        throw;
    }
    TMensagemControl::ConcluirEspera(espera);
    TMensagemControl::NotificarSucesso(QStringLiteral("Arquivo gerado"),
                                       QDir::toNativeSeparators(completo), 8000);
    return true;
}

}  // namespace framework
