/*
 * Builds the main export window and serves as the screen of the processing object held in
 * roteiro_. Options are read from the widgets and handed to it when a run starts; log lines,
 * status texts, progress and button states come back through the small display methods at the end.
 * The database connection is shared with the divergence page and is not opened while the window is
 * built. The first show restarts the log and loads the stored search folder. Closing needs both
 * the flag set by the close button and no run in progress, and cleanup happens once, from the
 * close or the destructor.
 */
#include "tools/xmlexport/ui/ui/frm_principal.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/ui/editor_data.h"
#include "tools/xmlexport/base/core/config_exportador.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/consistency/store/valores.h"
#include "tools/xmlexport/ui/store/acoes_divergencia.h"
#include "tools/xmlexport/ui/ui/fra_divergencias.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tools::xmlexport {

namespace {

QCheckBox* Caixa(const QString& titulo, bool marcada, QWidget* pai) {
    auto* c = new QCheckBox(titulo, pai);
    c->setChecked(marcada);
    return c;
}

QDateEdit* EditorData(QWidget* pai) {
    auto* e = new platform::ui::TEditorData(pai);
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return e;
}

}  // namespace

TfrmPrincipal::TfrmPrincipal(IPassosRoteiro& passos, const QString& arquivoConfig, QWidget* parent)
    : QWidget(parent), conexao_(arquivoConfig) {
    // Must exist before MontarTela, which takes a reference to its divergence list. It receives
    // *this while the widgets are not yet created, so the display methods must not be called
    // before MontarTela has finished.
    roteiro_ = std::make_unique<TRoteiroProcessamento>(*this, conexao_, passos,
                                                       AcessoSEFAZDoPrograma(arquivoConfig));
    MontarTela();
    // FormCreate: no database access until "Processar".
    paginas_->setCurrentIndex(0);
    // Index 1 is the divergence page, the second tab added in MontarTela.
    paginas_->setTabVisible(1, false);
    lbChave_->clear();
    lbArquivo_->clear();
    const auto periodo = PeriodoPadrao(QDate::currentDate());
    edtDataInicial_->setDate(periodo.first);
    edtDataFinal_->setDate(periodo.second);
    status0_->setText(QStringLiteral("Pronto. O banco sera preparado ao clicar em Processar."));
    // Kept in a member that can be replaced, so the choice can come from elsewhere than a real
    // dialog. A cancelled dialog gives an empty string, which btnProcurarClick takes as no choice.
    EscolherPasta = [this](const QString& inicial) {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Informe o diretório."),
                                                 inicial);
    };
    EscolherArquivoBackup = [this](const QString& nomePadrao) {
        // An open dialog: the file need not exist, an existing one is not warned about, the
        // current folder is left as it was.
        QFileDialog dialogo(this, QStringLiteral("Criar novo arquivo de backup"), QString(),
                            QStringLiteral("Arquivos de backup (*.zip)"));
        dialogo.setAcceptMode(QFileDialog::AcceptOpen);
        dialogo.setFileMode(QFileDialog::AnyFile);
        // Added when the typed name has no extension: "copia" is returned as "copia.zip".
        dialogo.setDefaultSuffix(QStringLiteral("zip"));
        dialogo.setOption(QFileDialog::DontConfirmOverwrite, true);
        dialogo.setOption(QFileDialog::ReadOnly, false);
        dialogo.selectFile(nomePadrao);
        // A cancel and an empty selection both come back as an empty string, so a caller has one
        // case to test.
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
            return QString();
        }
        return dialogo.selectedFiles().constFirst();
    };
    roteiro_->Log().RegistrarInicializacao(
        QStringLiteral("Formulario criado; nenhuma conexao ao banco iniciada."));
}

TfrmPrincipal::~TfrmPrincipal() {
    // Covers a window destroyed without an accepted close. After a normal close liberada_ is
    // already set and this does nothing.
    Liberar();
}

// Creates the widgets, names them and connects their signals. Parents and layouts own them, so Qt
// deletes them with the window. The tabs, the tab order and the name table each depend on widgets
// created earlier, so those parts have to stay after the creation code.
void TfrmPrincipal::MontarTela() {
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("Mrl Exportador de Arquivos XML"));
    setFixedSize(960, 655);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(4);

    auto* titulo = new QLabel(QStringLiteral("Exportador de Arquivos XML"), this);
    titulo->setAutoFillBackground(true);
    QPalette branco = titulo->palette();
    branco.setColor(QPalette::Window, Qt::white);
    titulo->setPalette(branco);
    QFont fonteTitulo = titulo->font();
    fonteTitulo.setPointSize(14);
    fonteTitulo.setBold(true);
    titulo->setFont(fonteTitulo);
    titulo->setContentsMargins(12, 8, 12, 8);
    raiz->addWidget(titulo);

    auto* grupo = new QGroupBox(QStringLiteral("Periodo para geração"), this);
    auto* g = new QGridLayout(grupo);
    edtDataInicial_ = EditorData(grupo);
    edtDataFinal_ = EditorData(grupo);
    auto* lbInicial = new QLabel(QStringLiteral("Data Inicial"), grupo);
    auto* lbFinal = new QLabel(QStringLiteral("Data Final"), grupo);
    lbInicial->setBuddy(edtDataInicial_);
    lbFinal->setBuddy(edtDataFinal_);
    g->addWidget(lbInicial, 0, 0);
    g->addWidget(edtDataInicial_, 1, 0);
    g->addWidget(lbFinal, 0, 1);
    g->addWidget(edtDataFinal_, 1, 1);
    ckNFe_ = Caixa(QStringLiteral("NF-e"), true, grupo);
    ckNFCe_ = Caixa(QStringLiteral("NFC-e"), true, grupo);
    ckNFEntrada_ = Caixa(QStringLiteral("Entradas"), true, grupo);
    g->addWidget(ckNFe_, 1, 2);
    g->addWidget(ckNFCe_, 1, 3);
    g->addWidget(ckNFEntrada_, 1, 4);
    ckConsultarSemProtocolo_ =
        Caixa(QStringLiteral("Consultar e reconciliar NFC-e na SEFAZ"), false, grupo);
    ckConsultarSemProtocolo_->setToolTip(
        QStringLiteral("Confere tambem protocolos existentes, corrige campos e confirma a "
                       "situacao antes de remover duplicatas."));
    ckConectarPDV_ = Caixa(QStringLiteral("Procurar no(s) PDV´(s)"), false, grupo);
    ckNFCeBuscaArquivos_ = Caixa(QStringLiteral("Procurar em Arquivos"), false, grupo);
    g->addWidget(ckConsultarSemProtocolo_, 2, 0, 1, 2);
    g->addWidget(ckConectarPDV_, 2, 2, 1, 2);
    g->addWidget(ckNFCeBuscaArquivos_, 2, 4);
    edtDiretorioProcura_ = new QLineEdit(grupo);
    edtDiretorioProcura_->setReadOnly(true);
    btnProcurar_ = new QPushButton(QStringLiteral("Procurar..."), grupo);
    auto* linhaPasta = new QHBoxLayout();
    linhaPasta->addWidget(edtDiretorioProcura_, 1);
    linhaPasta->addWidget(btnProcurar_);
    g->addLayout(linhaPasta, 3, 0, 1, 5);
    ckValidarValorTotal_ =
        Caixa(QStringLiteral("Validar Total NF x XML (precisa estar marcado para atualizar o BD)"),
              true, grupo);
    ckConsiderarZerados_ =
        Caixa(QStringLiteral("Considerar notas com numero e serie zerados?"), true, grupo);
    ckNFCeConsist_ = Caixa(QStringLiteral("Efetuar Consitência - NFC-e"), true, grupo);
    // Shown ticked but disabled, so the user cannot change it; Opcoes does not read it.
    ckNFCeConsist_->setEnabled(false);
    // Kept from the window's design, never shown: the option and the button answer only their
    // own handlers.
    ckExibirDifPagto_ = Caixa(QStringLiteral("Exibir Registros com Dif. no Pagto"), false, grupo);
    ckExibirDifPagto_->setVisible(false);
    btnSomarItens_ = new QPushButton(QStringLiteral("cxButton1"), grupo);
    btnSomarItens_->setVisible(false);
    connect(ckNFCeConsist_, &QCheckBox::clicked, this,
            [this] { ckExibirDifPagto_->setEnabled(ckNFCeConsist_->isChecked()); });
    connect(btnSomarItens_, &QPushButton::clicked, this, [this] { btnSomarItensClick(); });
    g->addWidget(ckValidarValorTotal_, 4, 0, 1, 3);
    g->addWidget(ckConsiderarZerados_, 4, 3, 1, 2);
    g->addWidget(ckNFCeConsist_, 5, 0, 1, 2);
    raiz->addWidget(grupo);

    paginas_ = new QTabWidget(this);
    mLog_ = new QPlainTextEdit(paginas_);
    mLog_->setReadOnly(true);
    mLog_->setLineWrapMode(QPlainTextEdit::NoWrap);
    mLog_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mLog_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    mLog_->setFont(mono);
    paginas_->addTab(mLog_, QStringLiteral("Log"));
    tsDivergencias_ = new QWidget(paginas_);
    auto* corpoDivergencias = new QVBoxLayout(tsDivergencias_);
    corpoDivergencias->setContentsMargins(0, 0, 0, 0);
    // The page keeps working on the list owned by the state of roteiro_. The options are passed as
    // a function, not a value, so the page gets the boxes and dates as they stand when it asks and
    // not as they were at construction.
    fraDivergencias_ = new TfraDivergencias(
        *roteiro_->Estado().Divergencias, conexao_, [this] { return Opcoes(); }, tsDivergencias_);
    corpoDivergencias->addWidget(fraDivergencias_);
    // Has to remain the second tab: the constructor and OcultarDivergencias address it as number
    // 1, and a tab inserted before it would be hidden in its place.
    paginas_->addTab(tsDivergencias_, QStringLiteral("Registros com Dif. de Valor com XML"));
    raiz->addWidget(paginas_, 1);

    auto* rodape = new QHBoxLayout();
    rodape->setContentsMargins(8, 0, 8, 0);
    auto* rotulos = new QVBoxLayout();
    lbChave_ = new QLabel(this);
    lbArquivo_ = new QLabel(this);
    rotulos->addWidget(lbChave_);
    rotulos->addWidget(lbArquivo_);
    rodape->addLayout(rotulos, 1);
    btnProcessar_ = new QPushButton(QStringLiteral("&Processar"), this);
    btnFechar_ = new QPushButton(QStringLiteral("&Fechar"), this);
    rodape->addWidget(btnProcessar_);
    rodape->addWidget(btnFechar_);
    raiz->addLayout(rodape);

    auto* barraStatus = new QStatusBar(this);
    barraStatus->setSizeGripEnabled(false);
    status0_ = new QLabel(barraStatus);
    status1_ = new QLabel(barraStatus);
    barra_ = new QProgressBar(barraStatus);
    barra_->setValue(0);
    barraStatus->addWidget(status0_, 2);
    barraStatus->addWidget(status1_, 2);
    barraStatus->addWidget(barra_, 1);
    raiz->addWidget(barraStatus);

    // Each link starts at the widget where the previous one ended. A new control in the middle
    // needs the link around it split in two, or it falls outside the chain.
    setTabOrder(edtDataInicial_, edtDataFinal_);
    setTabOrder(edtDataFinal_, ckNFe_);
    setTabOrder(ckNFe_, ckNFCe_);
    setTabOrder(ckNFCe_, ckNFEntrada_);
    setTabOrder(ckNFEntrada_, ckConsultarSemProtocolo_);
    setTabOrder(ckConsultarSemProtocolo_, ckConectarPDV_);
    setTabOrder(ckConectarPDV_, ckNFCeBuscaArquivos_);
    setTabOrder(ckNFCeBuscaArquivos_, btnProcurar_);
    setTabOrder(btnProcurar_, ckValidarValorTotal_);
    setTabOrder(ckValidarValorTotal_, ckConsiderarZerados_);
    setTabOrder(ckConsiderarZerados_, btnProcessar_);
    setTabOrder(btnProcessar_, btnFechar_);

    // The object names do not always follow the member names: btnSomarItens_ is "cxButton1",
    // fraDivergencias_ is "cxGrid1" and paginas_ is "pgcPaginas". Lookups with findChild see these
    // strings, so changing one breaks them without a compile error.
    const std::pair<QWidget*, const char*> nomes[] = {
        {edtDataInicial_, "edtDataInicial"},
        {edtDataFinal_, "edtDataFinal"},
        {ckNFe_, "ckNFe"},
        {ckNFCe_, "ckNFCe"},
        {ckNFEntrada_, "ckNFEntrada"},
        {ckConsultarSemProtocolo_, "ckConsultarSemProtocolo"},
        {ckConectarPDV_, "ckConectarPDV"},
        {ckNFCeBuscaArquivos_, "ckNFCeBuscaArquivos"},
        {ckValidarValorTotal_, "ckValidarValorTotal"},
        {ckConsiderarZerados_, "ckConsiderarZerados"},
        {ckNFCeConsist_, "ckNFCeConsist"},
        {ckExibirDifPagto_, "ckExibirDifPagto"},
        {btnSomarItens_, "cxButton1"},
        {fraDivergencias_, "cxGrid1"},
        {edtDiretorioProcura_, "edtDiretorioProcura"},
        {btnProcurar_, "btnProcurar"},
        {paginas_, "pgcPaginas"},
        {mLog_, "mLog"},
        {lbChave_, "lbChave"},
        {lbArquivo_, "lbArquivo"},
        {btnProcessar_, "btnProcessar"},
        {btnFechar_, "btnFechar"},
        {status0_, "stbPainel0"},
        {status1_, "stbPainel1"},
        {barra_, "stbProgresso"}};
    for (const auto& [controle, nome] : nomes) {
        controle->setObjectName(QString::fromLatin1(nome));
    }
    edtDataInicial_->setFocus();

    connect(btnProcessar_, &QPushButton::clicked, this, [this] { btnProcessarClick(); });
    connect(btnFechar_, &QPushButton::clicked, this, [this] { btnFecharClick(); });
    connect(btnProcurar_, &QPushButton::clicked, this, [this] { btnProcurarClick(); });
    for (QCheckBox* c :
         {ckConectarPDV_, ckNFCeBuscaArquivos_, ckValidarValorTotal_, ckConsiderarZerados_}) {
        // The clicked signal comes from the user's action and not from setChecked, so code that
        // ticks one of these boxes has to call AtualizarValidarTotal itself.
        connect(c, &QCheckBox::clicked, this, [this] { AtualizarValidarTotal(); });
    }
}

// Takes a copy of the screen at the moment of the call; later changes in the widgets do not alter
// an options object already handed over.
TOpcoesProcessamento TfrmPrincipal::Opcoes() const {
    TOpcoesProcessamento o;
    o.DataInicial = edtDataInicial_->date();
    o.DataFinal = edtDataFinal_->date();
    o.NFe = ckNFe_->isChecked();
    o.NFCe = ckNFCe_->isChecked();
    o.Entradas = ckNFEntrada_->isChecked();
    o.ConsultarSemProtocolo = ckConsultarSemProtocolo_->isChecked();
    o.ConectarPDV = ckConectarPDV_->isChecked();
    o.BuscaArquivos = ckNFCeBuscaArquivos_->isChecked();
    o.ValidarValorTotal = ckValidarValorTotal_->isChecked();
    o.ConsiderarZerados = ckConsiderarZerados_->isChecked();
    o.DiretorioProcura = edtDiretorioProcura_->text();
    return o;
}

void TfrmPrincipal::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Qt also sends show events when a minimised window is restored. Without the flag each of them
    // would restart the log and reload the folder.
    if (mostrada_) {
        return;
    }
    mostrada_ = true;
    try {
        roteiro_->Log().ReiniciarLog();
    } catch (const std::exception&) {
        // Outside a road a failed log write is shown on the memo and ignored.
    }
    // The folder is shown as stored: paths are case-sensitive here.
    edtDiretorioProcura_->setText(ConfigINI().DiretorioProcura());
    roteiro_->Log().RegistrarInicializacao(QStringLiteral("Tela principal exibida."));
}

void TfrmPrincipal::closeEvent(QCloseEvent* evento) {
    // The title bar's close box and the system shortcut arrive here too, and are ignored until
    // btnFecharClick has set fecharOK_. During a run even that is not enough, since the run still
    // uses this window.
    if (!fecharOK_ || roteiro_->Processando()) {
        evento->ignore();
        return;
    }
    Liberar();
    evento->accept();
}

// Writes the closing line and empties the payments of the run. The two steps have separate try
// blocks so that a failed log write does not skip the second. Exceptions are caught here because
// this also runs in the destructor, and one escaping from there would end the program.
void TfrmPrincipal::Liberar() {
    if (liberada_) {
        return;
    }
    // Set before the work, so a second call returns at once even if a step below failed.
    liberada_ = true;
    try {
        RegistrarLog(QStringLiteral("APLICATIVO"), QStringLiteral("Fechamento da janela."));
    } catch (const std::exception&) {
        // Closing goes on without the line.
    }
    try {
        roteiro_->Estado().EsvaziarPagamentos();
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowErro(
            QStringLiteral("Limpeza da execucao nao concluida: ") + MensagemDe(e));
    }
}

void TfrmPrincipal::btnSomarItensClick() {
    try {
        const TOpcoesProcessamento o = Opcoes();
        // The constructor leaves the connection closed, so this action opens it if no earlier one
        // has; a connection already open is reused.
        if (!conexao_.Aberta()) {
            conexao_.Abrir();
        }
        // Sums over the period on the screen; the callback passes the total and position of the
        // count to the log object as progress.
        const platform::base::Currency total = SomarItensRegistros(
            conexao_.Conexao(), o.DataInicial, o.DataFinal, [this](int total, int posicao) {
                roteiro_->Log().AvancarProgresso(QStringLiteral("Processando..."), total, posicao);
            });
        // A sum of zero or less adds an empty line in place of the total.
        roteiro_->Log().AdicionarLog(
            total > platform::base::Currency()
                ? QStringLiteral("Valor Total dos Itens extraido dos Registros: ") +
                      FormatarMoeda(total)
                : QString());
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(e);
    }
}

void TfrmPrincipal::btnProcessarClick() {
    // A disabled button sends no click, but this method can also be called directly; the check
    // then holds back a start while the button is switched off.
    if (!btnProcessar_->isEnabled()) {
        return;
    }
    roteiro_->Processar(Opcoes());
}

void TfrmPrincipal::btnFecharClick() {
    // Has to come before close(), which delivers the close event before it returns; closeEvent
    // would otherwise find the flag unset and ignore it.
    fecharOK_ = true;
    close();
}

void TfrmPrincipal::btnProcurarClick() {
    // The dialog starts at the program's current folder.
    const QString pasta = EscolherPasta ? EscolherPasta(QStringLiteral("./")) : QString();
    if (pasta.isEmpty()) {
        return;
    }
    // The folder is kept with forward slashes and exactly one added at the end if missing: on
    // Windows "C:\notas" becomes "C:/notas/", while a root "/" stays as it is.
    QString comBarra = QDir::fromNativeSeparators(pasta);
    if (!comBarra.endsWith(QLatin1Char('/'))) {
        comBarra += QLatin1Char('/');
    }
    // Stored so that the first show of a later window finds it again; the field is changed only
    // after the write has returned.
    ConfigINI().SetDiretorioProcura(comBarra);
    edtDiretorioProcura_->setText(comBarra);
}

void TfrmPrincipal::AtualizarValidarTotal() {
    // Either search source is enough to enable the box. Disabling it does not clear its tick, so
    // Opcoes goes on reporting the last value: ticked and greyed out still reads as true.
    ckValidarValorTotal_->setEnabled(ckConectarPDV_->isChecked() ||
                                     ckNFCeBuscaArquivos_->isChecked());
}

void TfrmPrincipal::LimparLog() {
    mLog_->clear();
}

void TfrmPrincipal::AcrescentarLog(const QString& linha) {
    mLog_->appendPlainText(linha);
}

// Number 0 is the first panel; every other number, not just 1, writes to the second.
void TfrmPrincipal::ExibirStatus(int painel, const QString& texto) {
    (painel == 0 ? status0_ : status1_)->setText(texto);
}

void TfrmPrincipal::ExibirBarraProgresso(int maximo, int posicao) {
    // The maximum goes first because QProgressBar ignores a value outside its range: moving from a
    // maximum of 100 to 500 with position 250, the reverse order would lose the 250. A maximum of
    // 0 turns the bar into a busy indicator.
    barra_->setMaximum(maximo);
    barra_->setValue(posicao);
}

void TfrmPrincipal::ExibirChave(const QString& texto) {
    lbChave_->setText(texto);
}

void TfrmPrincipal::ExibirArquivo(const QString& texto) {
    lbArquivo_->setText(texto);
}

void TfrmPrincipal::HabilitarProcessar(bool habilitado) {
    btnProcessar_->setEnabled(habilitado);
}

// Switches the close button as well, while HabilitarProcessar leaves that one alone.
void TfrmPrincipal::HabilitarBotoes(bool habilitados) {
    btnProcessar_->setEnabled(habilitados);
    btnFechar_->setEnabled(habilitados);
}

void TfrmPrincipal::OcultarDivergencias() {
    // Hides only the tab; the page and the list behind it are kept.
    paginas_->setTabVisible(1, false);
}

void TfrmPrincipal::Repintar() {
    update();
    // update() only queues the repaint, and this delivers it while a long step holds the thread.
    // Waiting clicks and close requests are delivered too, so handlers can run in the middle of a
    // run; the checks in btnProcessarClick and closeEvent exist for such calls.
    QCoreApplication::processEvents();
}

}  // namespace tools::xmlexport
