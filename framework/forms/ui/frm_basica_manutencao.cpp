#include "framework/forms/ui/frm_basica_manutencao.h"

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/janelas.h"
#include "platform/db/errors.h"
#include "platform/ui/exportacao_grade.h"
#include "platform/ui/grade_dados.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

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
    BarraFerramenta->addAction(FecharTela);
    BarraFerramenta->addSeparator();
    BarraFerramenta->addAction(cad_Novo);
    BarraFerramenta->addAction(cad_Editar);
    BarraFerramenta->addAction(cad_Excluir);
    BarraFerramenta->addSeparator();
    BarraFerramenta->addAction(cad_Atualizar);
    BarraFerramenta->addAction(cad_ExpExcel);
    BarraFerramenta->addAction(cad_ExpCSV);
    BarraFerramenta->addAction(cad_ExpHTML);
    BarraFerramenta->addAction(cad_ExpXML);
    raiz->addWidget(BarraFerramenta);

    pnBusca = new QWidget(this);
    pnBusca->setObjectName(QStringLiteral("pnBusca"));
    auto* busca = new QHBoxLayout(pnBusca);
    busca->setContentsMargins(8, 6, 8, 6);
    edBusca = new QLineEdit(pnBusca);
    edBusca->setObjectName(QStringLiteral("edBusca"));
    btBusca = new QPushButton(QStringLiteral("Buscar"), pnBusca);
    btLimparBusca = new QPushButton(QStringLiteral("Limpar busca"), pnBusca);
    btBusca->setAutoDefault(false);
    btLimparBusca->setAutoDefault(false);
    busca->addWidget(edBusca, 1);
    busca->addWidget(btBusca);
    busca->addWidget(btLimparBusca);
    pnBusca->hide();
    raiz->addWidget(pnBusca);

    gridDados = new platform::ui::TGradeDados(Lista, this);
    gridDados->setObjectName(QStringLiteral("gridDados"));
    raiz->addWidget(gridDados, 1);

    auto* barra = new QWidget(this);
    auto* status = new QHBoxLayout(barra);
    status->setContentsMargins(6, 2, 6, 2);
    lbStatusRegistro = new QLabel(barra);
    lbStatusRegistro->setFixedWidth(150);
    lbStatusMensagem = new QLabel(barra);
    status->addWidget(lbStatusRegistro);
    status->addWidget(lbStatusMensagem, 1);
    raiz->addWidget(barra);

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
    connect(btBusca, &QPushButton::clicked, this, [this] { AplicarBuscaClick(); });
    connect(edBusca, &QLineEdit::returnPressed, this, [this] {
        if (btBusca->isEnabled() && !FCadastroExibido)
            btBusca->click();
    });
    connect(btLimparBusca, &QPushButton::clicked, this, [this] { LimparBuscaClick(); });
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
}

void TfrmBasicaManutencao::DefinirTituloJanela(const QString& Titulo) {
    setWindowTitle(Titulo);
}

void TfrmBasicaManutencao::ConfigurarBusca(const QString& Dica,
                                           const QVector<TCampoBusca>& Campos) {
    FBusca = std::make_unique<TBuscaDataset>(Campos);
    edBusca->setPlaceholderText(Dica);
    pnBusca->show();
}

void TfrmBasicaManutencao::ConfigurarExportacao(const QString& Titulo, bool Permitida) {
    FTituloExportacao = Titulo;
    FExportacaoPermitida = Permitida;
    AplicarEstadoAcoes();
}

void TfrmBasicaManutencao::AplicarBuscaClick() {
    if (!FBusca)
        return;
    FBusca->DefinirTexto(edBusca->text());
    ReaplicarBusca();
}

void TfrmBasicaManutencao::LimparBuscaClick() {
    edBusca->clear();
    if (FBusca)
        FBusca->DefinirTexto(QString());
    gridDados->Modelo()->LimparFiltros();
    ReaplicarBusca();
}

void TfrmBasicaManutencao::ReaplicarBusca() {
    if (FBusca && Lista.FieldCount() > 0) {
        Lista.SetFilter([this](const platform::db::MemoryRow& linha) {
            return FBusca->Aceita([&linha](const QString& campo) { return linha.Value(campo); });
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
        gridDados->setEnabled(false);
        pnBusca->setEnabled(false);
        BarraFerramenta->setEnabled(false);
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
    Arquivo = QFileDialog::getSaveFileName(this, QString(),
                                           FTituloExportacao + QLatin1Char('.') + Extensao, filtro);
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
