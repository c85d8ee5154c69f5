#include "framework/forms/ui/frm_basica_manutencao.h"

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
bool gPerguntarAbaAberta = true;

// Runs a command of the window: an exception must not cross Qt's signal delivery, so it is
// shown here (a silent abort stays silent).
void ExecutarComando(const std::function<void()>& comando) {
    try {
        comando();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}
}  // namespace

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

bool PodeAbrirNovaAba(const QMetaObject& Classe, QWidget*& Aberta,
                      const std::function<bool(QWidget*)>& Corresponde) {
    Aberta = nullptr;
    TfrmPrincipalAbas* principal = JanelaPrincipal();
    if (!gPerguntarAbaAberta || !principal)
        return true;
    for (QWidget* aba : principal->Abas()) {
        if (!aba || aba->metaObject() != &Classe)
            continue;
        if (Corresponde && !Corresponde(aba))
            continue;
        const TModalResult r = TMensagemControl::EscolherAberturaDeAba(aba->windowTitle());
        if (r == mrYes) {
            Aberta = aba;
            return false;
        }
        return r == mrNo;
    }
    return true;
}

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

TfrmBasicaManutencao* TfrmBasicaManutencao::AbrirRegistro(
    const QMetaObject& Classe, QWidget* AOwner, const QString& Menu, const QVariant& Chave,
    const std::function<TfrmBasicaManutencao*(TPermissoesCadastroSimples, bool)>& Criar,
    const std::function<void(TfrmBasicaManutencao*)>& PrepararLista) {
    TPermissoesCadastroSimples permissoes;
    bool podeExportar = false;
    if (!AOwner || !PermissoesMenuUsuario(Menu, permissoes, podeExportar))
        return nullptr;
    const bool novo = Chave.isNull();
    if (!permissoes.Contem(novo ? TAcaoCadastroSimples::csIncluir : TAcaoCadastroSimples::csEditar))
        return nullptr;
    QWidget* aberta = nullptr;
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
        try {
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
                delete janela;
                return nullptr;
            }
        } catch (...) {
            delete janela;
            throw;
        }
        return janela;
    }
    auto* lista = qobject_cast<TfrmBasicaManutencao*>(aberta);
    if (!lista)
        return nullptr;
    if (PrepararLista)
        PrepararLista(lista);
    if (auto* principal = JanelaPrincipal())
        principal->AtivarAba(lista);
    lista->show();
    if (novo)
        lista->cad_Novo->trigger();
    else if (lista->LocalizarCodigo(Chave))
        lista->cad_Editar->trigger();
    return lista;
}

bool TfrmBasicaManutencao::LocalizarCodigo(const QVariant& Chave) {
    return Lista.FieldIndex(QStringLiteral("CODIGO")) >= 0 &&
           Lista.Locate({QStringLiteral("CODIGO")}, {Chave});
}

TfrmBasicaManutencao::TfrmBasicaManutencao(QWidget* parent)
    : TfrmBasico((VerificarLimiteAbas(), parent)) {
    setMinimumSize(780, 450);
    SetTudoMaisculo(false);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    BarraFerramenta = new QToolBar(this);
    BarraFerramenta->setObjectName(QStringLiteral("BarraFerramenta"));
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
    if (auto* botao = qobject_cast<QToolButton*>(
            BarraFerramenta->widgetForAction(men_Exportar->menuAction())))
        botao->setPopupMode(QToolButton::InstantPopup);
    BarraFerramenta->addSeparator();
    BarraFerramenta->addAction(cad_MarcarTudo);
    raiz->addWidget(BarraFerramenta);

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
    pnFundoCadastro->setStyleSheet(
        QStringLiteral("QWidget#pnFundoCadastro { background-color: rgba(0, 0, 0, 72); }"));
    pnFundoCadastro->hide();
    pnCadastro = new QScrollArea(pnFundoCadastro);
    pnCadastro->setObjectName(QStringLiteral("pnCadastro"));
    pnCadastro->setWidgetResizable(true);
    pnCadastro->setFrameShape(QFrame::NoFrame);

    connect(FecharTela, &QAction::triggered, this, [this] { close(); });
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
    connect(edValorFiltro, &QLineEdit::textEdited, this, [this] { ValorFiltroChange(); });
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
    connect(gridDados, &platform::ui::TGradeDados::duploClique, this, [this] {
        if (cad_Editar->isEnabled())
            cad_Editar->trigger();
    });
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
    delete pnFundoCadastro;
    delete gridDados;
    gridDados = nullptr;
}

void TfrmBasicaManutencao::Abrir(TPermissoesCadastroSimples Permissoes, bool PodeExportar) {
    ConfigurarPermissoesCadastro(Permissoes);
    FExportacaoPermitida = PodeExportar;
    AplicarEstadoAcoes();
}

void TfrmBasicaManutencao::Exibir() {
    if (auto* principal = JanelaPrincipal()) {
        principal->AdicionarAba(this);
    } else {
        setAttribute(Qt::WA_DeleteOnClose);
        show();
    }
}

void TfrmBasicaManutencao::AdotarControleCadastro(std::unique_ptr<IControleCadastro> Controle) {
    FControleCadastro = std::move(Controle);
}

void TfrmBasicaManutencao::VincularControleCadastro(std::unique_ptr<IControleCadastro> Controle) {
    IControleCadastro* c = Controle.get();
    ConfigurarComportamentoCadastro([c] { return c->PodeFecharAba(); },
                                    [c] { return c->OrientacaoFechamento(); });
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [c] { c->AtualizarAcoes(); });
    AdotarControleCadastro(std::move(Controle));
}

void TfrmBasicaManutencao::ConfigurarComportamentoCadastro(std::function<bool()> Consulta,
                                                           std::function<QString()> Orientacao) {
    FConsultaFechamento = std::move(Consulta);
    FOrientacaoFechamento = std::move(Orientacao);
}

void TfrmBasicaManutencao::ConfigurarPermissoesCadastro(TPermissoesCadastroSimples Permissoes) {
    FPermissoesCadastro = Permissoes;
    AtualizarAcoesCadastro(true, true, true);
}

bool TfrmBasicaManutencao::PermiteAcaoCadastro(TAcaoCadastroSimples Acao) const {
    return FPermissoesCadastro.Contem(Acao);
}

void TfrmBasicaManutencao::AtualizarAcoesCadastro(bool PodeIncluir, bool PodeEditar,
                                                  bool PodeExcluir) {
    FPodeIncluir = PodeIncluir;
    FPodeEditar = PodeEditar;
    FPodeExcluir = PodeExcluir;
    AplicarEstadoAcoes();
}

void TfrmBasicaManutencao::AplicarEstadoAcoes() {
    // While a register tab is embedded every command of the list is off.
    const bool lista = !FCadastroExibido;
    cad_Novo->setEnabled(lista && FPodeIncluir &&
                         FPermissoesCadastro.Contem(TAcaoCadastroSimples::csIncluir));
    cad_Editar->setEnabled(lista && FPodeEditar &&
                           FPermissoesCadastro.Contem(TAcaoCadastroSimples::csEditar));
    cad_Excluir->setEnabled(lista && FPodeExcluir &&
                            FPermissoesCadastro.Contem(TAcaoCadastroSimples::csExcluir));
    cad_Atualizar->setEnabled(lista);
    FecharTela->setEnabled(lista);
    cad_ExpExcel->setEnabled(lista && FExportacaoPermitida);
    cad_ExpCSV->setEnabled(lista && FExportacaoPermitida);
    cad_ExpHTML->setEnabled(lista && FExportacaoPermitida);
    cad_ExpXML->setEnabled(lista && FExportacaoPermitida);
    men_Exportar->menuAction()->setEnabled(lista && FExportacaoPermitida);
    men_Manutencao->setEnabled(lista);
    men_Utilitario->setEnabled(lista);
    const bool multipla = gridDados->SelecaoMultipla();
    cad_MarcarTudo->setEnabled(lista && multipla);
    cad_Grupo->setEnabled(lista);
    const bool painel = gridDados->PainelAgrupamentoVisivel();
    cad_GrupoContrair->setEnabled(lista && painel);
    cad_GrupoExpandir->setEnabled(lista && painel);
}

TfrmBasicaCadastroAba* TfrmBasicaManutencao::CadastroExibido() const {
    return FCadastroExibido.data();
}

void TfrmBasicaManutencao::showEvent(QShowEvent* evento) {
    TfrmBasico::showEvent(evento);
    if (!FInicializada) {
        FInicializada = true;
        InicializarManutencao();
    }
}

void TfrmBasicaManutencao::InicializarManutencao() {
    // Without multiple selection "Marcar Tudo" is hidden, off and without its shortcut.
    const bool multipla = gridDados->SelecaoMultipla();
    pnSelecao->setVisible(multipla);
    cad_MarcarTudo->setVisible(multipla);
    cad_MarcarTudo->setShortcut(multipla ? QKeySequence(Qt::CTRL | Qt::Key_A) : QKeySequence());
    AplicarEstadoAcoes();
}

void TfrmBasicaManutencao::DefinirSelecaoMultipla(bool Multipla) {
    gridDados->DefinirSelecaoMultipla(Multipla);
    InicializarManutencao();
}

void TfrmBasicaManutencao::btMarcarTudoClick() {
    if (!gridDados->SelecaoMultipla() || !cad_MarcarTudo->isEnabled() ||
        !cad_MarcarTudo->isVisible())
        return;
    // Every row means every row of the list, not only the batches loaded so far.
    if (CarregarRecorteCompleto())
        gridDados->MarcarTudo();
}

void TfrmBasicaManutencao::cad_PainelExecute() {
    gridDados->ExibirPainelAgrupamento(!gridDados->PainelAgrupamentoVisivel());
    cad_Grupo->setChecked(gridDados->PainelAgrupamentoVisivel());
    AplicarEstadoAcoes();
}

void TfrmBasicaManutencao::cad_GrupoContrairClick() {
    gridDados->ContrairGrupos();
}

void TfrmBasicaManutencao::cad_GrupoExpandirClick() {
    gridDados->ExpandirGrupos();
}

// ---- Batch loading ----

void TfrmBasicaManutencao::ConfigurarCarregamentoPorLotes(const QString& CampoChave,
                                                          std::function<bool()> ProximoLote,
                                                          std::function<void()> CarregarRecorte) {
    FCampoChaveLista = CampoChave;
    FProximoLote = std::move(ProximoLote);
    FCarregarRecorte = std::move(CarregarRecorte);
    FRecorteCompleto = true;
    FTemMaisRegistros = false;
    FOrdemInicialGrade = gridDados->Modelo()->TextoOrdem();
    gridDados->ConfigurarCarregamentoPorLotes([this] { CarregarProximoLote(); },
                                              [this] { return CarregarRecorteCompleto(); });
}

void TfrmBasicaManutencao::DefinirSituacaoRecorte(bool Completo, bool TemMais) {
    FRecorteCompleto = Completo;
    FTemMaisRegistros = TemMais;
}

void TfrmBasicaManutencao::CarregarProximoLote() {
    if (FCarregandoLista || !FTemMaisRegistros || !FProximoLote || !isVisible())
        return;
    LerProximoLote();
}

void TfrmBasicaManutencao::CarregarRestanteEmSegundoPlano() {
    const quint64 geracao = ++FGeracaoCarregamento;
    QTimer::singleShot(0, this, [this, geracao] { ContinuarCarregamento(geracao); });
}

void TfrmBasicaManutencao::ContinuarCarregamento(quint64 Geracao) {
    if (Geracao != FGeracaoCarregamento || FRecorteCompleto || !FTemMaisRegistros || !FProximoLote)
        return;
    // Another load in progress (the complete list, a scroll batch): try on the next turn.
    if (!FCarregandoLista) {
        FLoteEmSegundoPlano = true;
        bool ok = false;
        try {
            ok = LerProximoLote();
        } catch (...) {
            FLoteEmSegundoPlano = false;
            throw;
        }
        FLoteEmSegundoPlano = false;
        if (!ok)
            return;
    }
    if (Geracao == FGeracaoCarregamento && FTemMaisRegistros)
        QTimer::singleShot(0, this, [this, Geracao] { ContinuarCarregamento(Geracao); });
}

void TfrmBasicaManutencao::AcrescentarLote(const platform::db::MemoryTable& Lote) {
    QVector<int> campos;
    campos.reserve(Lista.FieldCount());
    for (int f = 0; f < Lista.FieldCount(); ++f)
        campos << Lote.FieldIndex(Lista.FieldDef(f).name);
    const int atual = Lista.RecNo();
    for (int i = 0; i < Lote.RecordCount(); ++i) {
        QVariantList valores;
        valores.reserve(campos.size());
        for (int f : campos)
            valores << (f < 0 ? QVariant() : Lote.ValueAt(i, f));
        Lista.Append(valores);
    }
    if (atual >= 0)
        Lista.MoveTo(atual);
}

bool TfrmBasicaManutencao::LerProximoLote() {
    bool ok = false;
    FCarregandoLista = true;
    const QVariant chave = FCampoChaveLista.isEmpty() || Lista.RecNo() < 0
                               ? QVariant()
                               : Lista.Value(FCampoChaveLista);
    const int topo = gridDados->PrimeiraLinhaVisivel();
    const QVariantList marcadas = ChavesSelecionadas();
    try {
        FTemMaisRegistros = FProximoLote();
        if (chave.isValid() && !chave.isNull())
            Lista.Locate({FCampoChaveLista}, {chave});
        ReaplicarBusca();
        SelecionarChaves(marcadas);
        gridDados->DefinirPrimeiraLinhaVisivel(topo);
        ExibirEstado(QStringLiteral("%1 registros exibidos").arg(Lista.RecordCount()));
        ok = true;
    } catch (const std::exception& e) {
        ExibirEstado(QString::fromUtf8("Não foi possível carregar o próximo lote. ") +
                     platform::db::ErrorText(e));
    }
    FCarregandoLista = false;
    return ok;
}

bool TfrmBasicaManutencao::CarregarRecorteCompleto() {
    if (FRecorteCompleto || !FCarregarRecorte)
        return true;
    if (FCarregandoLista)
        return false;
    FCarregandoLista = true;
    const QVariant chave = FCampoChaveLista.isEmpty() || Lista.RecNo() < 0
                               ? QVariant()
                               : Lista.Value(FCampoChaveLista);
    const QVariantList marcadas = ChavesSelecionadas();
    bool ok = false;
    try {
        FCarregarRecorte();
        FRecorteCompleto = true;
        FTemMaisRegistros = false;
        if (chave.isValid() && !chave.isNull())
            Lista.Locate({FCampoChaveLista}, {chave});
        ReaplicarBusca();
        SelecionarChaves(marcadas);
        ExibirEstado(QStringLiteral("%1 registros exibidos").arg(Lista.RecordCount()));
        ok = true;
    } catch (const std::exception& e) {
        ExibirEstado(QString::fromUtf8("Não foi possível carregar todos os registros. ") +
                     platform::db::ErrorText(e));
    }
    FCarregandoLista = false;
    return ok;
}

QVariantList TfrmBasicaManutencao::ChavesSelecionadas() const {
    QVariantList r;
    const int campo = FCampoChaveLista.isEmpty() ? -1 : Lista.FieldIndex(FCampoChaveLista);
    if (campo < 0)
        return r;
    for (int p : gridDados->PosicoesSelecionadas())
        r << Lista.ValueAt(p, campo);
    return r;
}

void TfrmBasicaManutencao::SelecionarChaves(const QVariantList& Chaves) {
    const int campo = FCampoChaveLista.isEmpty() ? -1 : Lista.FieldIndex(FCampoChaveLista);
    if (campo < 0 || Chaves.isEmpty())
        return;
    // The rows are found again by their keys: a reload may have moved them.
    QSet<QString> chaves;
    for (const QVariant& c : Chaves)
        chaves.insert(c.toString());
    QVector<int> posicoes;
    for (int p = 0; p < Lista.RecordCount() && posicoes.size() < chaves.size(); ++p)
        if (chaves.contains(Lista.ValueAt(p, campo).toString()))
            posicoes << p;
    gridDados->SelecionarPosicoes(posicoes);
}

bool TfrmBasicaManutencao::GradeExigeRecorteCompleto() const {
    return gridDados->Modelo()->Filtrado() || gridDados->Modelo()->Agrupado() ||
           gridDados->Modelo()->TextoOrdem() != FOrdemInicialGrade;
}

void TfrmBasicaManutencao::DefinirTituloJanela(const QString& Titulo) {
    setWindowTitle(Titulo);
}

void TfrmBasicaManutencao::ConfigurarBusca(const QString& Dica,
                                           const QVector<TCampoBusca>& Campos) {
    ConfigurarBusca(Dica, Campos, true, true, {});
}

void TfrmBasicaManutencao::ConfigurarBusca(const QString& Dica, const QVector<TCampoBusca>& Campos,
                                           bool FiltrarLocalmente, bool ExibirFiltros,
                                           TConsultaFiltrosManutencao Consultar) {
    if (FBusca)
        Lista.SetFilter({});
    FBusca = std::make_unique<TBuscaDataset>(Campos);
    FConsultarFiltros = std::move(Consultar);
    FFiltrarLocalmente = FiltrarLocalmente;
    FRascunho = FBusca->CopiarValores();
    edBusca->setPlaceholderText(Dica);
    cbCampoFiltro->clear();
    for (int i = 0; i < Campos.size(); ++i)
        if (!Campos.at(i).FiltroDireto())
            cbCampoFiltro->addItem(Campos.at(i).Rotulo, i);
    MontarFiltrosDiretos();
    int iniciais = 0;
    for (const TCampoBusca& c : Campos)
        if (!c.ValorInicial.isEmpty())
            ++iniciais;
    AtualizarIndicadorFiltros(iniciais);
    pnBusca->setVisible(!Campos.isEmpty());
    btFiltros->setVisible(!Campos.isEmpty() && ExibirFiltros);
}

QWidget* TfrmBasicaManutencao::TFiltroDireto::Editor() const {
    return edValor && !edValor->isHidden() ? static_cast<QWidget*>(edValor)
                                           : static_cast<QWidget*>(cbValor);
}

QWidget* TfrmBasicaManutencao::EditorFiltroDireto(int Campo) const {
    for (const TFiltroDireto& f : FFiltrosDiretos)
        if (f.Indice == Campo)
            return f.Editor();
    return nullptr;
}

void TfrmBasicaManutencao::MontarFiltrosDiretos() {
    for (TFiltroDireto& f : FFiltrosDiretos)
        delete f.Quadro;
    FFiltrosDiretos.clear();
    auto* grade = static_cast<QGridLayout*>(fluxoFiltrosDiretos->layout());
    int n = 0;
    for (int i = 0; i < FBusca->Count(); ++i) {
        const TCampoBusca campo = FBusca->Campo(i);
        if (!campo.FiltroDireto())
            continue;
        TFiltroDireto f;
        f.Indice = i;
        f.Quadro = new QWidget(fluxoFiltrosDiretos);
        f.Quadro->setFixedWidth(190);
        auto* v = new QVBoxLayout(f.Quadro);
        v->setContentsMargins(0, 0, 0, 0);
        f.lbFiltro = new QLabel(campo.Rotulo, f.Quadro);
        f.cbValor = new QComboBox(f.Quadro);
        f.edValor = new QLineEdit(f.Quadro);
        f.cbValor->setFixedWidth(184);
        f.edValor->setFixedWidth(184);
        v->addWidget(f.lbFiltro);
        v->addWidget(f.cbValor);
        v->addWidget(f.edValor);
        f.edValor->setVisible(campo.TextoDireto);
        f.cbValor->setVisible(!campo.TextoDireto);
        f.lbFiltro->setBuddy(f.Editor());
        f.Editor()->setToolTip(campo.Condicao());
        grade->addWidget(f.Quadro, n / 2, n % 2);
        ++n;
        FFiltrosDiretos.push_back(f);
    }
    // Hooked after the vector stops growing: the handlers find their filter by field index.
    for (TFiltroDireto& f : FFiltrosDiretos) {
        const int indice = f.Indice;
        connect(f.edValor, &QLineEdit::textEdited, this, [this, indice](const QString& texto) {
            if (FAtualizandoFiltro || pnFiltros->isHidden())
                return;
            FRascunho[indice] = texto;
        });
        connect(f.cbValor, &QComboBox::currentIndexChanged, this, [this, indice] {
            if (FAtualizandoFiltro || pnFiltros->isHidden())
                return;
            for (TFiltroDireto& g : FFiltrosDiretos)
                if (g.Indice == indice)
                    FiltroDiretoChange(g);
        });
    }
    // Two frames per row; at most four rows are visible, a scroll bar beyond. A row is as tall
    // as its caption and editor need, so that the editor shows its text whole.
    const int linhas = (n + 1) / 2;
    grade->setContentsMargins(0, 0, 0, 0);
    const int espaco = qMax(0, grade->verticalSpacing());
    int alturaQuadro = 48;
    for (const TFiltroDireto& f : FFiltrosDiretos)
        alturaQuadro = qMax(alturaQuadro, f.Quadro->sizeHint().height());
    const auto altura = [&](int quantas) {
        return alturaQuadro * quantas + espaco * qMax(0, quantas - 1);
    };
    fluxoFiltrosDiretos->setFixedSize(2 * 196 + 1, altura(qMax(1, linhas)));
    const int barra = linhas > 4 ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    pnFiltrosDiretos->setFixedSize(2 * 196 + 1 + barra, altura(qMin(4, qMax(1, linhas))));
    pnFiltrosDiretos->setVisible(n > 0);
    lbCampo->setText(n > 0 ? QStringLiteral("Mais filtros") : QStringLiteral("Campo"));
    const bool outros = cbCampoFiltro->count() > 0;
    for (QWidget* w : {static_cast<QWidget*>(lbCampo), static_cast<QWidget*>(cbCampoFiltro),
                       static_cast<QWidget*>(lbValor), static_cast<QWidget*>(edValorFiltro),
                       static_cast<QWidget*>(lsFiltros)})
        w->setVisible(outros || n == 0);
}

TfrmBasicaManutencao::TFiltroDireto* TfrmBasicaManutencao::FiltroDiretoDoCampo(
    const QString& Nome) {
    for (TFiltroDireto& f : FFiltrosDiretos)
        if (FBusca->Campo(f.Indice).Nome.compare(Nome, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

void TfrmBasicaManutencao::CarregarOpcoes(TFiltroDireto& Filtro) {
    const TCampoBusca campo = FBusca->Campo(Filtro.Indice);
    const QString pendente = FRascunho.value(Filtro.Indice);
    const QScopedValueRollback<bool> atualizando(FAtualizandoFiltro, true);
    if (campo.TextoDireto) {
        Filtro.edValor->setText(pendente);
        return;
    }
    int pai = 0;
    if (!campo.Dependencia.isEmpty()) {
        if (TFiltroDireto* f = FiltroDiretoDoCampo(campo.Dependencia))
            pai = FRascunho.value(f->Indice).toInt();
    }
    if (!Filtro.OpcoesCarregadas || Filtro.DependenciaCarregada != pai) {
        // Read before the list is cleared, and only for a list of its own.
        QVector<QPair<int, QString>> buscadas;
        if (!campo.Situacao && campo.OpcoesFixas.isEmpty() && campo.Opcoes &&
            (campo.Dependencia.isEmpty() || pai > 0))
            buscadas = campo.Opcoes(pai);
        Filtro.cbValor->clear();
        Filtro.cbValor->addItem(QStringLiteral("Todos"), QString());
        if (campo.Situacao) {
            Filtro.cbValor->addItem(QStringLiteral("Sim"), QStringLiteral("S"));
            Filtro.cbValor->addItem(QString::fromUtf8("Não"), QStringLiteral("N"));
        } else if (!campo.OpcoesFixas.isEmpty()) {
            for (const auto& o : campo.OpcoesFixas)
                Filtro.cbValor->addItem(o.second, o.first);
        } else {
            for (const auto& o : buscadas)
                Filtro.cbValor->addItem(o.second, QString::number(o.first));
        }
        Filtro.OpcoesCarregadas = true;
        Filtro.DependenciaCarregada = pai;
    }
    Filtro.cbValor->setEnabled(campo.Dependencia.isEmpty() || pai >= 1);
    int i = Filtro.cbValor->findData(pendente);
    if (i < 0) {
        if (!campo.Dependencia.isEmpty()) {
            FRascunho[Filtro.Indice] = QString();
            i = 0;
        } else {
            Filtro.cbValor->addItem(pendente + QString::fromUtf8(" (indisponível)"), pendente);
            i = Filtro.cbValor->count() - 1;
        }
    }
    Filtro.cbValor->setCurrentIndex(i);
}

void TfrmBasicaManutencao::FiltroDiretoChange(TFiltroDireto& Filtro) {
    const QString anterior = FRascunho.value(Filtro.Indice);
    FRascunho[Filtro.Indice] = Filtro.cbValor->currentData().toString();
    const QString nome = FBusca->Campo(Filtro.Indice).Nome;
    try {
        for (TFiltroDireto& f : FFiltrosDiretos)
            if (FBusca->Campo(f.Indice).Dependencia.compare(nome, Qt::CaseInsensitive) == 0)
                CarregarOpcoes(f);
    } catch (const std::exception& e) {
        FRascunho[Filtro.Indice] = anterior;
        {
            const QScopedValueRollback<bool> atualizando(FAtualizandoFiltro, true);
            Filtro.cbValor->setCurrentIndex(qMax(0, Filtro.cbValor->findData(anterior)));
        }
        TMensagemControl::ShowAviso(QStringLiteral("Filtros"), platform::db::ErrorText(e));
    }
}

void TfrmBasicaManutencao::InvalidarOpcoesFiltros() {
    for (TFiltroDireto& f : FFiltrosDiretos)
        f.OpcoesCarregadas = false;
}

void TfrmBasicaManutencao::CampoFiltroChange() {
    const int campo = cbCampoFiltro->currentData().toInt();
    if (!FBusca || cbCampoFiltro->currentIndex() < 0)
        return;
    lbValor->setText(FBusca->Campo(campo).Condicao());
    const QScopedValueRollback<bool> atualizando(FAtualizandoFiltro, true);
    edValorFiltro->setText(FRascunho.value(campo));
}

void TfrmBasicaManutencao::ValorFiltroChange() {
    if (FAtualizandoFiltro || !FBusca || cbCampoFiltro->currentIndex() < 0)
        return;
    FRascunho[cbCampoFiltro->currentData().toInt()] = edValorFiltro->text();
    AtualizarListaFiltros();
}

void TfrmBasicaManutencao::AtualizarListaFiltros() {
    lsFiltros->clear();
    if (!FBusca)
        return;
    for (int i = 0; i < FBusca->Count(); ++i) {
        const TCampoBusca c = FBusca->Campo(i);
        if (c.FiltroDireto() || FRascunho.value(i).trimmed().isEmpty())
            continue;
        auto* item = new QListWidgetItem(c.Rotulo + QStringLiteral(": ") + FRascunho.value(i));
        item->setData(Qt::UserRole, i);
        lsFiltros->addItem(item);
    }
}

void TfrmBasicaManutencao::PosicionarFiltros() {
    pnFiltros->adjustSize();
    const QPoint abaixo = btFiltros->mapTo(this, QPoint(btFiltros->width(), btFiltros->height()));
    const int x = qMax(0, abaixo.x() - pnFiltros->width());
    pnFiltros->move(x, abaixo.y());
}

void TfrmBasicaManutencao::AlternarFiltrosClick() {
    if (!FBusca)
        return;
    if (!pnFiltros->isHidden()) {
        CancelarFiltrosClick();
        return;
    }
    ExibirPeriodoAplicado();
    FRascunho = FBusca->CopiarValores();
    try {
        for (TFiltroDireto& f : FFiltrosDiretos)
            CarregarOpcoes(f);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QStringLiteral("Filtros"), platform::db::ErrorText(e));
        return;
    }
    if (cbCampoFiltro->count() > 0) {
        cbCampoFiltro->setCurrentIndex(0);
        CampoFiltroChange();
    }
    AtualizarListaFiltros();
    PosicionarFiltros();
    pnFiltros->show();
    pnFiltros->raise();
    if (!FFiltrosDiretos.empty())
        FFiltrosDiretos.front().Editor()->setFocus();
    else
        cbCampoFiltro->setFocus();
}

void TfrmBasicaManutencao::CancelarFiltrosClick() {
    pnFiltros->hide();
    btFiltros->setFocus();
}

void TfrmBasicaManutencao::LimparFiltrosClick() {
    if (!FBusca)
        return;
    for (QString& v : FRascunho)
        v.clear();
    {
        const QScopedValueRollback<bool> atualizando(FAtualizandoFiltro, true);
        for (TFiltroDireto& f : FFiltrosDiretos) {
            const TCampoBusca c = FBusca->Campo(f.Indice);
            f.edValor->clear();
            f.cbValor->setCurrentIndex(f.cbValor->count() > 0 ? 0 : -1);
            if (!c.Dependencia.isEmpty())
                f.cbValor->setEnabled(false);
        }
        if (FEditorPeriodoInicio)
            FEditorPeriodoInicio->Limpar();
        if (FEditorPeriodoFim)
            FEditorPeriodoFim->Limpar();
        if (FSeletorCampoPeriodo)
            FSeletorCampoPeriodo->setCurrentIndex(FIndicePeriodoInicial);
    }
    CampoFiltroChange();
    AtualizarListaFiltros();
}

void TfrmBasicaManutencao::AplicarFiltrosClick() {
    if (!FBusca)
        return;
    int invalido = -1;
    int total = 0;
    if (!FBusca->ValidarValores(FRascunho, invalido, total)) {
        if (QWidget* editor = EditorFiltroDireto(invalido)) {
            editor->setFocus();
        } else {
            const int i = cbCampoFiltro->findData(invalido);
            if (i >= 0)
                cbCampoFiltro->setCurrentIndex(i);
            edValorFiltro->setFocus();
        }
        TMensagemControl::ShowAviso(QString::fromUtf8("Filtro inválido"),
                                    QString::fromUtf8("Confira o valor informado no campo \"%1\".")
                                        .arg(FBusca->Campo(invalido).Rotulo));
        return;
    }
    // The period is checked before the query runs, so that a refused period leaves the list
    // as it was.
    try {
        QDate inicio, fim;
        int indice = 0;
        LerPeriodoEditores(inicio, fim, indice);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QStringLiteral("Filtros"), platform::db::ErrorText(e));
        return;
    }
    if (FConsultarFiltros) {
        try {
            FConsultarFiltros(FBusca->Texto(), FRascunho);
        } catch (const std::exception& e) {
            TMensagemControl::ShowAviso(QStringLiteral("Busca"),
                                        QString::fromUtf8("A lista mantém o resultado anterior. ") +
                                            platform::db::ErrorText(e));
            return;
        }
    }
    try {
        AplicarPeriodo();
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QStringLiteral("Filtros"), platform::db::ErrorText(e));
        return;
    }
    FBusca->ConfirmarValores(FRascunho);
    AtualizarIndicadorFiltros(total);
    pnFiltros->hide();
    if (!FConsultarFiltros)
        ReaplicarBusca();
}

int TfrmBasicaManutencao::ValoresAplicados() const {
    int n = 0;
    if (FBusca)
        for (const QString& v : FBusca->CopiarValores())
            if (!v.trimmed().isEmpty())
                ++n;
    return n;
}

void TfrmBasicaManutencao::AtualizarIndicadorFiltros(int Valores) {
    const bool periodo = FPeriodoAplicadoInicio.isValid() && FPeriodoAplicadoFim.isValid();
    btFiltros->setText(TextoBotaoFiltros(Valores, periodo));
    QStringList linhas{QStringLiteral("Abrir filtros")};
    if (periodo)
        linhas << QString::fromUtf8("Período: %1 a %2")
                      .arg(FPeriodoAplicadoInicio.toString(QStringLiteral("dd/MM/yyyy")),
                           FPeriodoAplicadoFim.toString(QStringLiteral("dd/MM/yyyy")));
    if (FBusca) {
        const QStringList valores = FBusca->CopiarValores();
        for (int i = 0; i < FBusca->Count(); ++i) {
            const QString v = valores.value(i);
            if (v.trimmed().isEmpty())
                continue;
            const TCampoBusca c = FBusca->Campo(i);
            QString texto = v;
            if (c.Situacao) {
                texto = v == QLatin1String("S") ? QStringLiteral("Sim") : QString::fromUtf8("Não");
            } else if (c.FiltroDireto() && !c.TextoDireto) {
                for (const TFiltroDireto& f : FFiltrosDiretos)
                    if (f.Indice == i) {
                        const int k = f.cbValor->findData(v);
                        if (k >= 0)
                            texto = f.cbValor->itemText(k);
                    }
            }
            linhas << c.Rotulo + QStringLiteral(": ") + texto;
        }
    }
    // The short hint (the lines) and the long one, as "short|long".
    const QString curta =
        linhas.join(QLatin1Char('\n')).replace(QLatin1Char('|'), QLatin1Char('/'));
    btFiltros->setToolTip(curta);
    btFiltros->setStatusTip(
        QStringLiteral("Abre o painel para revisar ou alterar os critérios da consulta."));
    btFiltros->setWhatsThis(curta +
                            QStringLiteral("|Abre o painel para revisar ou alterar os critérios da "
                                           "consulta."));
}

// ---- Period ----

void TfrmBasicaManutencao::ConfigurarPeriodo(platform::ui::TEditorData* EdInicio,
                                             platform::ui::TEditorData* EdFim, const QDate& Inicio,
                                             const QDate& Fim, QComboBox* Seletor,
                                             const QStringList& Campos, int CampoInicial,
                                             TConsultaPeriodoManutencao Consultar) {
    FEditorPeriodoInicio = EdInicio;
    FEditorPeriodoFim = EdFim;
    FSeletorCampoPeriodo = Seletor;
    FCamposPeriodo = Campos;
    FIndicePeriodo = CampoInicial;
    FIndicePeriodoInicial = CampoInicial;
    FConsultarPeriodo = std::move(Consultar);
    if (EdInicio == edPeriodoInicio || EdFim == edPeriodoFim)
        pnPeriodo->show();
    cbCampoPeriodo->setVisible(Seletor == cbCampoPeriodo);
    IndicarPeriodoAplicado(Inicio, Fim);
    ExibirPeriodoAplicado();
}

void TfrmBasicaManutencao::IndicarPeriodoAplicado(const QDate& Inicio, const QDate& Fim) {
    FPeriodoAplicadoInicio = Inicio;
    FPeriodoAplicadoFim = Fim;
    AtualizarIndicadorFiltros(ValoresAplicados());
}

void TfrmBasicaManutencao::ExibirPeriodoAplicado() {
    if (!FEditorPeriodoInicio || !FEditorPeriodoFim)
        return;
    if (FSeletorCampoPeriodo)
        FSeletorCampoPeriodo->setCurrentIndex(FIndicePeriodo);
    FEditorPeriodoInicio->DefinirData(FPeriodoAplicadoInicio);
    FEditorPeriodoFim->DefinirData(FPeriodoAplicadoFim);
}

void TfrmBasicaManutencao::LerPeriodoEditores(QDate& Inicio, QDate& Fim, int& Indice) const {
    Inicio = FEditorPeriodoInicio ? FEditorPeriodoInicio->Data() : QDate();
    Fim = FEditorPeriodoFim ? FEditorPeriodoFim->Data() : QDate();
    Indice = FSeletorCampoPeriodo ? FSeletorCampoPeriodo->currentIndex() : FIndicePeriodo;
    if (FCamposPeriodo.value(Indice).isEmpty())
        Inicio = Fim = QDate();
    if (Inicio.isValid() != Fim.isValid() || (Inicio.isValid() && Inicio > Fim))
        throw std::invalid_argument("Informe as duas datas em ordem crescente.");
}

void TfrmBasicaManutencao::AplicarPeriodo() {
    if (!FEditorPeriodoInicio || !FEditorPeriodoFim)
        return;
    QDate inicio, fim;
    int indice = 0;
    LerPeriodoEditores(inicio, fim, indice);
    if (FConsultarPeriodo)
        FConsultarPeriodo(inicio, fim);
    FIndicePeriodo = indice;
    IndicarPeriodoAplicado(inicio, fim);
}

bool TfrmBasicaManutencao::RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const {
    if (!FPeriodoAplicadoInicio.isValid() || FIndicePeriodo < 0 ||
        FIndicePeriodo >= FCamposPeriodo.size() || FCamposPeriodo.at(FIndicePeriodo).isEmpty())
        return true;
    const QVariant valor = Linha.Value(FCamposPeriodo.at(FIndicePeriodo));
    if (valor.isNull())
        return false;
    const QDateTime d =
        valor.typeId() == QMetaType::QDate ? valor.toDate().startOfDay() : valor.toDateTime();
    // The end day counts whole.
    return d >= FPeriodoAplicadoInicio.startOfDay() &&
           d < FPeriodoAplicadoFim.addDays(1).startOfDay();
}

void TfrmBasicaManutencao::ConfigurarExportacao(const QString& Titulo, bool Permitida) {
    FTituloExportacao = Titulo;
    FExportacaoPermitida = Permitida;
    AplicarEstadoAcoes();
}

void TfrmBasicaManutencao::AplicarBuscaClick() {
    if (!FBusca)
        return;
    const QString texto = edBusca->text().trimmed();
    if (FConsultarFiltros) {
        try {
            FConsultarFiltros(texto, FBusca->CopiarValores());
        } catch (const std::exception& e) {
            TMensagemControl::ShowAviso(QStringLiteral("Busca"),
                                        QString::fromUtf8("A lista mantém o resultado anterior. ") +
                                            platform::db::ErrorText(e));
            return;
        }
    }
    FBusca->DefinirTexto(texto);
    if (!FConsultarFiltros)
        ReaplicarBusca();
}

void TfrmBasicaManutencao::LimparBuscaClick() {
    edBusca->clear();
    gridDados->Modelo()->LimparFiltros();
    ExibirPeriodoAplicado();
    AplicarBuscaClick();
    edBusca->setFocus();
}

void TfrmBasicaManutencao::ReaplicarBusca() {
    // Locally filtered lists test every row against the search and the period.
    if (FFiltrarLocalmente && (FBusca || FEditorPeriodoInicio) && Lista.FieldCount() > 0) {
        Lista.SetFilter([this](const platform::db::MemoryRow& linha) {
            if (FBusca &&
                !FBusca->Aceita([&linha](const QString& campo) { return linha.Value(campo); }))
                return false;
            return RegistroNoPeriodo(linha);
        });
        Lista.SetFiltered(true);
        if (Lista.Active())
            Lista.Refresh();
    }
    gridDados->Recarregar();
}

void TfrmBasicaManutencao::ExibirEstado(const QString& Mensagem) {
    lbStatusMensagem->setText(Mensagem);
}

void TfrmBasicaManutencao::MostrarCadastro(IEditorCadastro* Editor, std::function<void()> Salvar,
                                           std::function<void()> Cancelar) {
    auto* aba = dynamic_cast<TfrmBasicaCadastroAba*>(Editor);
    if (!aba)
        throw std::logic_error("register tab of an unknown kind");
    try {
        aba->ConfigurarAcoes(std::move(Salvar), std::move(Cancelar));
        FCadastroExibido = aba;
        FFocoLista = focusWidget();
        pnFiltros->hide();
        gridDados->setEnabled(false);
        pnBusca->setEnabled(false);
        BarraFerramenta->setEnabled(false);
        MainMenu->setEnabled(false);
        AplicarEstadoAcoes();
        aba->setParent(nullptr);
        aba->setWindowFlags(Qt::Widget);
        pnCadastro->setWidget(aba);
        PosicionarCadastro();
        pnFundoCadastro->show();
        pnFundoCadastro->raise();
        aba->show();
        PosicionarCadastro();
        aba->FocarCampos();
    } catch (...) {
        MostrarLista();
        throw;
    }
}

void TfrmBasicaManutencao::PosicionarCadastro() {
    if (!FCadastroExibido)
        return;
    pnFundoCadastro->setGeometry(rect());
    const int margem = 16;
    const int largura = qMax(1, width() - 2 * margem);
    const int altura = qMax(1, height());
    const QSize preferido = FCadastroExibido->EditorAtivo()->sizeHint().expandedTo(
        FCadastroExibido->EditorAtivo()->size());
    const int w = qMin(preferido.width() + 2, largura);
    const int h = qMin(preferido.height() + 2, altura);
    pnCadastro->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
}

void TfrmBasicaManutencao::MostrarLista() {
    FCadastroExibido = nullptr;
    pnFundoCadastro->hide();
    gridDados->setEnabled(true);
    pnBusca->setEnabled(true);
    BarraFerramenta->setEnabled(true);
    MainMenu->setEnabled(true);
    AplicarEstadoAcoes();
    if (FFocoLista && FFocoLista->isEnabled())
        FFocoLista->setFocus();
    else
        gridDados->Visao()->setFocus();
    FFocoLista = nullptr;
}

void TfrmBasicaManutencao::EncerrarCadastro() {
    QWidget* aba = pnCadastro->takeWidget();
    MostrarLista();
    if (aba) {
        aba->hide();
        aba->deleteLater();
    }
}

void TfrmBasicaManutencao::DescartarCadastro(IEditorCadastro* Editor) {
    if (auto* aba = dynamic_cast<QWidget*>(Editor)) {
        if (pnCadastro->widget() == aba)
            pnCadastro->takeWidget();
        aba->hide();
        aba->deleteLater();
    }
}

bool TfrmBasicaManutencao::PodeFechar() const {
    if (FCadastroExibido)
        return false;
    return !FConsultaFechamento || FConsultaFechamento();
}

QString TfrmBasicaManutencao::OrientacaoFechamento() const {
    if (FOrientacaoFechamento) {
        const QString texto = FOrientacaoFechamento();
        if (!texto.isEmpty())
            return texto;
    }
    return kOrientacaoFechamentoPadrao;
}

bool TfrmBasicaManutencao::VerificarFechamento() {
    if (PodeFechar())
        return true;
    if (auto* principal = JanelaPrincipal())
        principal->AtivarAba(this);
    const QString orientacao = OrientacaoFechamento();
    ExibirEstado(orientacao);
    TMensagemControl::ShowAviso(QStringLiteral("Fechamento bloqueado"),
                                QString::fromUtf8("A aba \"%1\" tem uma operação em andamento. %2")
                                    .arg(windowTitle(), orientacao));
    return false;
}

void TfrmBasicaManutencao::closeEvent(QCloseEvent* evento) {
    if (!VerificarFechamento()) {
        evento->ignore();
        return;
    }
    FFecharOK = true;
    TfrmBasico::closeEvent(evento);
}

void TfrmBasicaManutencao::resizeEvent(QResizeEvent* evento) {
    TfrmBasico::resizeEvent(evento);
    PosicionarCadastro();
}

void TfrmBasicaManutencao::changeEvent(QEvent* evento) {
    TfrmBasico::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && FCadastroExibido)
        FCadastroExibido->AtualizarAoAtivarAba();
}

bool TfrmBasicaManutencao::ExecutarDialogoExportacao(const QString& Extensao, const QString& Filtro,
                                                     QString& Arquivo) {
    const QString filtro = Filtro.section(QLatin1Char('|'), 0, 0) + QStringLiteral(" (") +
                           Filtro.section(QLatin1Char('|'), 1, 1) + QLatin1Char(')');
    Arquivo = platform::ui::EscolherArquivoParaSalvar(
        this, QString(), FTituloExportacao + QLatin1Char('.') + Extensao, filtro);
    return !Arquivo.isEmpty();
}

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
        if (Extensao.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0)
            platform::ui::ExportarXlsx(modelo, completo, progresso);
        else if (Extensao.compare(QLatin1String("html"), Qt::CaseInsensitive) == 0)
            platform::ui::ExportarHtml(modelo, completo, progresso);
        else if (Extensao.compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0)
            platform::ui::ExportarXml(modelo, completo, progresso);
        else
            platform::ui::ExportarCsv(modelo, completo, progresso);
    } catch (...) {
        TMensagemControl::ConcluirEspera(espera);
        throw;
    }
    TMensagemControl::ConcluirEspera(espera);
    TMensagemControl::NotificarSucesso(QStringLiteral("Arquivo gerado"),
                                       QDir::toNativeSeparators(completo), 8000);
    return true;
}

}  // namespace framework
