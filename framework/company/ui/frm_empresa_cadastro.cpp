/*
 * Edits the company's record through a session object: Abrir reads it, the bindings in FVinculos
 * show its columns in the controls, and AoAlterar writes edits back to it. FCarregando is raised
 * while code fills the controls, so those changes are not taken for edits. Salvar calls Gravar,
 * which validates and saves the session and then stores the printer choices in the INI
 * configuration. The window can be a modal dialog, a tab or a page of the settings centre, and
 * FEmAba and FNaCentral decide how it closes. Abrir has to run before anything can be edited or
 * saved.
 */
#include "framework/company/ui/frm_empresa_cadastro.h"

#include "framework/cnae/store/cnae.h"
#include "framework/common/store/listas_cadastro.h"
#include "framework/company/core/validacao_empresa.h"
#include "framework/company/store/empresa_sessao.h"
#include "framework/company/store/listas_empresa.h"
#include "framework/company/ui/frm_empresa_cadastro_interno.h"
#include "framework/company/ui/frm_previa_cadastro_empresa.h"
#include "framework/company/ui/listas_endereco.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/settings/core/assinatura_editor.h"
#include "framework/shell/ui/janelas.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"
#include "platform/fxutil/validadores_cadastro.h"
#include "platform/ui/dialogo_arquivo.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>

namespace framework {

using namespace empresa_ui;

namespace {

const QString kTituloDadosEmpresa = QStringLiteral("Dados da Empresa");
// 4,194,304 bytes; a file of exactly this size is still accepted.
constexpr qint64 kTamanhoMaximoLogomarca = 4 * 1024 * 1024;

}  // namespace

// One search function shared by all windows, returned by reference so that DefinirBuscaCNAE can
// replace it. It is created on first use and stays empty until one is set.
TfrmEmpresaCadastro::TBuscaCNAE& TfrmEmpresaCadastro::BuscaCNAE() {
    static TBuscaCNAE busca;
    return busca;
}

// The search button is enabled or disabled in Abrir, so a window already open keeps its button's
// state until it is opened again.
void TfrmEmpresaCadastro::DefinirBuscaCNAE(TBuscaCNAE busca) {
    BuscaCNAE() = std::move(busca);
}

TfrmEmpresaCadastro::TfrmEmpresaCadastro(QWidget* parent) : TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmEmpresaCadastro"));
    setWindowTitle(kTituloEmpresa);
    DefinirTitulo(kTituloEmpresa, false);
    // Has to come first: the size below is taken from pcEmpresa, and CarregarImpressoras fills the
    // printer combos.
    CriarControles();
    // Wide and tall enough for every page (the logo panel included), within the screen.
    QSize tamanho = QSize(860, 620).expandedTo(pcEmpresa->sizeHint() + QSize(40, 110));
    // A size hint of 900 by 700 asks for 940 by 810, which becomes 940 by 728 on a screen with
    // only 728 free in height. Without a screen the size is left as computed.
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        tamanho = tamanho.boundedTo(tela->availableGeometry().size());
    }
    resize(tamanho);
    CarregarImpressoras();
    ConfigurarAcoes([this] { Salvar(); }, [this] { Cancelar(); });
}

TfrmEmpresaCadastro::~TfrmEmpresaCadastro() = default;

// ---- loading ---------------------------------------------------------------------------

void TfrmEmpresaCadastro::CarregarImpressoras() {
    const QStringList instaladas = QPrinterInfo::availablePrinterNames();
    const QScopedValueRollback<bool> carregando(FCarregando, true);
    for (QComboBox* c :
         {EMP_IMPRESSORA_CAIXA, EMP_IMPRESSORA_COZINHA, EMP_IMPRESSORA_COPA, EMP_GS1}) {
        c->clear();
        // The blank first item lets the user choose no printer.
        c->addItem(QString());
        c->addItems(instaladas);
    }
}

void TfrmEmpresaCadastro::CarregarListaUFs() {
    PreencherListaUFs(FUF);
}

void TfrmEmpresaCadastro::CarregarListaCidades(const QString& uf) {
    // The rollback restores the previous value and not simply false, so a call from within Abrir
    // leaves the flag raised for the rest of the loading.
    const QScopedValueRollback<bool> carregando(FCarregando, true);
    PreencherListaCidades(FCidade, uf);
}

// Raises no flag itself; Abrir has already set FCarregando when it calls this.
void TfrmEmpresaCadastro::CarregarClassificacoes() {
    platform::db::MemoryTable lista;
    CarregarClassificacoesTributarias(lista);
    FClassificacao->clear();
    FClassificacao->addItem(QString());
    for (bool ok = lista.First(); ok; ok = lista.Next()) {
        const QString codigo = lista.Value(QStringLiteral("CCLASSTRIB")).toString().trimmed();
        // The list's description already reads "code - description".
        FClassificacao->addItem(lista.Value(QStringLiteral("DESCRICAO")).toString().trimmed(),
                                codigo);
    }
}

void TfrmEmpresaCadastro::Abrir(bool NovaEmpresa) {
    // A failed reading keeps the session that was open, still editable.
    auto sessao = std::make_unique<TEmpresaSessaoCadastroFireDAC>();
    sessao->Abrir(NovaEmpresa);
    // Held in a local until the session is replaced, and reused by later openings once FColunas is
    // filled.
    QStringList colunas = FColunas.isEmpty() ? ColunasEmpresa() : FColunas;
    // Changes made while loading are no edits; the window listens again however it ends.
    FCarregando = true;
    const auto fimCarga = qScopeGuard([this] { FCarregando = false; });
    CarregarListaUFs();
    CarregarClassificacoes();
    // Uses the new session, since FSessao still holds the old one. The cities must be listed
    // before MostrarValores shows the saved city.
    CarregarListaCidades(Aparado(sessao->Valor(QStringLiteral("EMP_UF"))));
    // From here on the window works on the new session; an exception before this line leaves the
    // old one in place.
    FSessao = std::move(sessao);
    FNovaEmpresa = NovaEmpresa;
    FEditando = false;
    // The row has just been read again, so an earlier save with an unknown outcome no longer
    // matters.
    FIndeterminada = false;
    FColunas = std::move(colunas);
    MostrarValores();
    TConfigImpressoras& impressoras = ConfigINI().Impressoras();
    EMP_IMPRESSORA_CAIXA->setCurrentText(impressoras.Caixa());
    EMP_IMPRESSORA_COZINHA->setCurrentText(impressoras.Cozinha());
    EMP_IMPRESSORA_COPA->setCurrentText(impressoras.Copa());
    EMP_GS1->setCurrentText(impressoras.GS1());
    // Needs the new session in place, because it reads the tax regime from it.
    AtualizarCreditoSimples();
    btBuscarCNAE->setEnabled(bool(BuscaCNAE()));

    DefinirTitulo(kTituloEmpresa, !NovaEmpresa);
    lbCodigo->setText(Aparado(FSessao->Valor(QStringLiteral("EMP_IDEMPRESA"))));
    // DescartarAlteracoes reopens the same window through this method, so the body, the buttons
    // and the message all go back to their starting state.
    pnCorpo->setEnabled(true);
    btConfirma->setEnabled(true);
    btCancela->setText(QStringLiteral("Cancelar"));
    ExibirMensagem(QString());
}

// Needs an open session; it does not test FSessao.
void TfrmEmpresaCadastro::MostrarValores() {
    const QScopedValueRollback<bool> carregando(FCarregando, true);
    for (const TVinculo& v : FVinculos) {
        v.Mostrar(FSessao->Valor(v.Coluna));
    }
}

void TfrmEmpresaCadastro::MostrarColuna(const QString& coluna) {
    const QScopedValueRollback<bool> carregando(FCarregando, true);
    // Goes through all the bindings without stopping at the first match, so controls that share a
    // column are all refreshed.
    for (const TVinculo& v : FVinculos) {
        if (v.Coluna == coluna) {
            v.Mostrar(FSessao->Valor(coluna));
        }
    }
}

void TfrmEmpresaCadastro::AbrirEmAba(std::function<void()> AoSalvar) {
    // Opened before the window is added as a tab, so a failed reading leaves no tab behind.
    Abrir(false);
    FAoSalvar = std::move(AoSalvar);
    FEmAba = true;
    Rolagem->setWidgetResizable(true);
    if (TfrmPrincipalAbas* principal = JanelaPrincipal()) {
        principal->AdicionarAba(this);
    } else {
        // With no main window to host it, the form stands alone and must free itself when closed.
        setAttribute(Qt::WA_DeleteOnClose);
        show();
    }
}

void TfrmEmpresaCadastro::PrepararNaCentral() {
    // With this flag Salvar leaves the window open and Cancelar reloads the data instead of
    // closing.
    FNaCentral = true;
    Abrir(false);
}

// ---- editing ---------------------------------------------------------------------------

bool TfrmEmpresaCadastro::EmEdicao() const {
    // A new company counts as being edited from the start, so its tab refuses to close even before
    // anything is typed.
    return FSessao && (FEditando || FSessao->Inclusao());
}

QVariant TfrmEmpresaCadastro::Valor(const QString& coluna) const {
    return FSessao ? FSessao->Valor(coluna) : QVariant();
}

// Receives each change made in a control. Most columns go straight to the session; the ones below
// also affect other columns or have their text normalised first.
void TfrmEmpresaCadastro::AoAlterar(const QString& coluna, const QVariant& valor) {
    if (FCarregando || !FSessao) {
        return;
    }
    FEditando = true;
    if (coluna == QLatin1String("EMP_UF")) {
        const QString uf = valor.toString();
        FSessao->AlterarUF(uf);
        // The new state's cities are listed before the session's city is shown, so that it is
        // looked up in the right list.
        CarregarListaCidades(uf);
        MostrarColuna(QStringLiteral("EMP_CIDADE"));
    } else if (coluna == QLatin1String("EMP_REGIMETRIBUTARIO")) {
        // The session handles the change of regime; the credit percentage is then shown again from
        // it, and the credit control is enabled to suit the new regime.
        FSessao->AlterarRegimeTributario(valor.toString());
        MostrarColuna(QStringLiteral("EMP_PC_CREDITO_ICMS_SN"));
        AtualizarCreditoSimples();
    } else if (coluna == QLatin1String("EMP_EMAIL")) {
        const QString minusculo = valor.toString().toLower();
        FSessao->DefinirValor(coluna, minusculo.isEmpty() ? QVariant() : QVariant(minusculo));
        if (auto* e = pnCorpo->findChild<QLineEdit*>(coluna); e && e->text() != minusculo) {
            const int cursor = e->cursorPosition();
            e->setText(minusculo);
            e->setCursorPosition(cursor);
        }
    } else if (coluna == QLatin1String("EMP_OBSCARNE")) {
        const QString nota = NormalizarObservacaoCarne(valor.toString());
        // An empty note is stored as null, as is an empty e-mail.
        FSessao->DefinirValor(coluna, nota.isEmpty() ? QVariant() : QVariant(nota));
    } else {
        FSessao->DefinirValor(coluna, valor);
    }
}

// The printers are not columns of the session, so only the edit is marked here; Gravar reads the
// names from the combos.
void TfrmEmpresaCadastro::AoAlterarImpressora() {
    if (!FCarregando && FSessao) {
        FEditando = true;
    }
}

void TfrmEmpresaCadastro::AtualizarCreditoSimples() {
    FCreditoSimples->setEnabled(
        CreditoICMSSimplesHabilitado(Aparado(Valor(QStringLiteral("EMP_REGIMETRIBUTARIO")))));
}

void TfrmEmpresaCadastro::ValidarCNAE(QLineEdit* campo) {
    if (FCarregando || !FSessao) {
        return;
    }
    const QString digitado = campo->text().trimmed();
    // Unchanged text is not validated again, so merely passing through the field never raises a
    // message.
    if (digitado == Aparado(FSessao->Valor(QStringLiteral("EMP_CNAE")))) {
        return;
    }
    // Empty or non-numeric text converts to 0.
    const qint64 codigo = digitado.toLongLong();
    const QString erro = ValidarCNAEDigitado(codigo, [](int c) { return CNAECadastrado(c); });
    if (!erro.isEmpty()) {
        // The stored code is put back before the message appears. If losing the focus to the
        // message triggers another validation, the text then equals the stored value and the call
        // returns early.
        MostrarColuna(QStringLiteral("EMP_CNAE"));
        TMensagemControl::ShowAviso(kTituloEmpresa, erro);
        campo->setFocus();
        return;
    }
    // A cleared field is stored as null; otherwise the number is stored, not the typed text.
    AoAlterar(QStringLiteral("EMP_CNAE"), digitado.isEmpty() ? QVariant() : QVariant(codigo));
}

void TfrmEmpresaCadastro::BuscarCNAE() {
    const TBuscaCNAE& busca = BuscaCNAE();
    if (!busca || !FSessao || FCarregando) {
        return;
    }
    const qint64 codigo = busca(this);
    // Zero or a negative code means nothing was chosen, and the current value stays.
    if (codigo <= 0) {
        return;
    }
    AoAlterar(QStringLiteral("EMP_CNAE"), codigo);
    // AoAlterar only updates the session for this column, so the editor is refreshed separately.
    MostrarColuna(QStringLiteral("EMP_CNAE"));
}

// Only the picture on screen is scaled, in proportion, to the label's minimum size; the session
// keeps the bytes as they are. A null value or one that is not an image clears the label.
void TfrmEmpresaCadastro::MostrarLogomarca(const QVariant& valor) {
    QImage imagem;
    if (!valor.isNull() && imagem.loadFromData(valor.toByteArray())) {
        lbLogomarca->setPixmap(QPixmap::fromImage(imagem).scaled(
            lbLogomarca->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        lbLogomarca->clear();
    }
}

void TfrmEmpresaCadastro::CarregarLogomarca() {
    if (!FSessao) {
        return;
    }
    const QString arquivo = platform::ui::EscolherArquivoParaAbrir(
        this, QStringLiteral("Logomarca"), QString(),
        QStringLiteral("Imagens (*.png *.jpg *.jpeg *.bmp)"));
    if (arquivo.isEmpty()) {
        return;
    }
    QFile f(arquivo);
    // The size is tested before reading, so an oversized file is never loaded into memory.
    if (!f.open(QIODevice::ReadOnly) || f.size() > kTamanhoMaximoLogomarca) {
        TMensagemControl::ShowAviso(kTituloEmpresa,
                                    U8("A imagem não pôde ser lida ou passa de 4 MB."));
        return;
    }
    const QByteArray dados = f.readAll();
    QImage imagem;
    // Decoding serves only as a check: the session receives the file's original bytes, not a
    // re-encoded image.
    if (!imagem.loadFromData(dados)) {
        TMensagemControl::ShowAviso(kTituloEmpresa, U8("O arquivo não é uma imagem."));
        return;
    }
    AoAlterar(QStringLiteral("EMP_LOGOMARCA"), dados);
    MostrarLogomarca(dados);
}

void TfrmEmpresaCadastro::LimparLogomarca() {
    // A null value removes the stored logo.
    AoAlterar(QStringLiteral("EMP_LOGOMARCA"), QVariant());
    MostrarLogomarca(QVariant());
}

void TfrmEmpresaCadastro::FocarCampo(const QString& coluna) {
    // Controls are found by object name, which must equal the column name for this to work; an
    // unknown name is ignored.
    QWidget* campo = pnCorpo->findChild<QWidget*>(coluna);
    if (!campo) {
        return;
    }
    // The page holding the control is brought to the front first, as a control on a hidden page
    // cannot show the focus.
    for (int i = 0; i < pcEmpresa->count(); ++i) {
        if (pcEmpresa->widget(i)->isAncestorOf(campo)) {
            pcEmpresa->setCurrentIndex(i);
            break;
        }
    }
    campo->setFocus();
}

// ---- saving ----------------------------------------------------------------------------

void TfrmEmpresaCadastro::Gravar() {
    if (!FSessao) {
        throw platform::db::DbError(QString::fromUtf8("Empresa não encontrada."));
    }
    try {
        // The document, state registration and postal code checks are passed in as functions.
        // FIndeterminada goes along too and tells the handler below whether the outcome of the
        // commit is unknown.
        FSessao->Salvar(
            FIndeterminada,
            [](const QString& d) { return platform::fxutil::DocumentoCPFCNPJValido(d); },
            [](const QString& ie, const QString& uf, QString& mensagem) {
                return platform::fxutil::InscricaoEstadualValida(ie, uf, mensagem);
            },
            [](const QString& cep, const QString& uf, bool vazioErro) {
                return platform::fxutil::ValidarCEP(cep, uf, vazioErro);
            });
    } catch (const EValidacaoEmpresa& e) {
        // The focus moves to the rejected field and the exception continues, so Salvar neither
        // confirms nor closes. ciNenhum has no field to focus.
        switch (e.Campo()) {
            case TCampoInvalidoEmpresa::ciDocumento:
                FocarCampo(QStringLiteral("EMP_CNPJCPF"));
                break;
            case TCampoInvalidoEmpresa::ciInscricaoEstadual:
                FocarCampo(QStringLiteral("EMP_INSCESTRG"));
                break;
            case TCampoInvalidoEmpresa::ciCEP:
                FocarCampo(QStringLiteral("EMP_CEP"));
                break;
            case TCampoInvalidoEmpresa::ciNenhum:
                break;
        }
        throw;
    } catch (const platform::db::DbError& e) {
        if (FIndeterminada) {
            // The commit's answer was lost: nothing more is saved until the row is checked.
            MarcarIndeterminado(e.Mensagem());
        }
        throw;
    }
    // Written only after the record is saved, so a refused save leaves the configured printers as
    // they were.
    TConfigImpressoras& impressoras = ConfigINI().Impressoras();
    impressoras.SetCaixa(EMP_IMPRESSORA_CAIXA->currentText());
    impressoras.SetCopa(EMP_IMPRESSORA_COPA->currentText());
    impressoras.SetCozinha(EMP_IMPRESSORA_COZINHA->currentText());
    impressoras.SetGS1(EMP_GS1->currentText());
    // With both flags cleared the tab may close, and a later discard reopens the saved company
    // instead of starting a new one.
    FEditando = false;
    FNovaEmpresa = false;
}

void TfrmEmpresaCadastro::Salvar() {
    Gravar();
    // Reached only when Gravar did not throw; GravarConfiguracao reads this flag as its result.
    FConfirmado = true;
    // Copied before closing, so that the call below does not depend on a member of a window that
    // is already closing.
    const std::function<void()> aoSalvar = FAoSalvar;
    if (!FNaCentral) {
        FecharComResultado(QDialog::Accepted);
    }
    if (aoSalvar) {
        aoSalvar();
    }
}

void TfrmEmpresaCadastro::Cancelar() {
    if (FNaCentral) {
        // The settings centre owns the page, so cancelling restores the data and leaves the page
        // open.
        DescartarAlteracoes();
        return;
    }
    FecharComResultado(QDialog::Rejected);
}

void TfrmEmpresaCadastro::FecharComResultado(int resultado) {
    // Set before closing, otherwise closeEvent would refuse a cancel made with edits pending.
    FFecharOK = true;
    setResult(resultado);
    // As a tab, the form sits inside an MDI subwindow, and it is that one which has to close.
    if (auto* aba = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        aba->close();
    } else {
        FecharCom(resultado);
    }
}

void TfrmEmpresaCadastro::closeEvent(QCloseEvent* evento) {
    // Reached when the tab is closed by other means than confirm or cancel. Pending edits then
    // keep it open, and the tab is brought forward so the user sees which one the warning
    // concerns.
    if (!FFecharOK && FEmAba) {
        if (EmEdicao()) {
            if (TfrmPrincipalAbas* principal = JanelaPrincipal()) {
                principal->AtivarAba(this);
            }
            TMensagemControl::ShowAviso(kTituloEmpresa,
                                        U8("Salve ou cancele a edição antes de fechar a aba."));
            evento->ignore();
            return;
        }
        FFecharOK = true;
    }
    if (FFecharOK && qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // A tab closes as its host closes it; the dialog's own close would cancel again.
        evento->accept();
        return;
    }
    TfrmBasicaCadastroAba::closeEvent(evento);
}

// ---- print -----------------------------------------------------------------------------

TDadosRelatorioCadastroEmpresa TfrmEmpresaCadastro::DadosImpressao() const {
    TDadosRelatorioCadastroEmpresa dados;
    // While editing, the print shows the values on screen, saved or not; otherwise they are read
    // from the database.
    if (EmEdicao()) {
        const auto v = [this](const char* coluna) {
            return Aparado(Valor(QString::fromLatin1(coluna)));
        };
        dados.RazaoSocial = v("EMP_RAZAOSOCIAL");
        dados.NomeFantasia = v("EMP_NOMEFANTASIA");
        dados.CNPJCPF = v("EMP_CNPJCPF");
        dados.InscricaoEstadualRG = v("EMP_INSCESTRG");
        dados.Telefone = v("EMP_FONE");
        dados.Endereco = v("EMP_ENDERECO");
        dados.Numero = v("EMP_NUMERO");
        dados.Complemento = v("EMP_COMPLEMENTO");
        dados.Bairro = v("EMP_BAIRRO");
        dados.Cidade = v("EMP_CIDADE");
        dados.UnidadeFederativa = v("EMP_UF");
        dados.CEP = v("EMP_CEP");
        return dados;
    }
    TConsultaRelatorioCadastroEmpresaFireDAC consulta(kDefinicaoConexao);
    CarregarDadosRelatorioEmpresa(consulta, Valor(QStringLiteral("EMP_IDEMPRESA")).toInt(), dados);
    return dados;
}

void TfrmEmpresaCadastro::ImprimirDados() {
    // Covers both the reading of the data and the preview, so a failure in either becomes a
    // warning.
    try {
        TfrmPreviaCadastroEmpresa::Exibir(this, DadosImpressao());
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(kTituloDadosEmpresa, MensagemDe(e));
    }
}

// ---- settings centre -------------------------------------------------------------------

QString TfrmEmpresaCadastro::AssinaturaDados() const {
    if (!FSessao) {
        return {};
    }
    QList<TCampoAssinatura> campos;
    campos.reserve(FColunas.size());
    for (const QString& coluna : FColunas) {
        campos.append({coluna, TextoCampo(FSessao->Valor(coluna))});
    }
    // The printers are appended separately because they are not among the session's columns;
    // without them, changing only a printer would go unnoticed.
    return AcrescentarTextosAvulsos(
        AssinaturaCampos(campos),
        {EMP_IMPRESSORA_CAIXA->currentText(), EMP_IMPRESSORA_COPA->currentText(),
         EMP_IMPRESSORA_COZINHA->currentText(), EMP_GS1->currentText()});
}

bool TfrmEmpresaCadastro::GravarConfiguracao() {
    if (!btConfirma->isEnabled()) {
        return false;
    }
    // Cleared first so that an earlier success is not reported again. Clicking the button takes
    // the same path as the user, and the flag stays false if the save is refused.
    FConfirmado = false;
    btConfirma->click();
    return FConfirmado;
}

void TfrmEmpresaCadastro::DescartarAlteracoes() {
    // Reads everything again, so the edits go away together with the session that held them.
    Abrir(FNovaEmpresa);
}

// ---- entry points ----------------------------------------------------------------------

bool CadastrarEmpresaInicial(QWidget* parent) {
    TfrmEmpresaCadastro janela(parent);
    // Makes the form a top-level dialog even when it has a parent.
    janela.setWindowFlags(Qt::Dialog);
    janela.Abrir(true);
    // True only after a successful save, since Salvar is what closes the window as accepted.
    return janela.exec() == QDialog::Accepted;
}

TfrmEmpresaCadastro* AbrirCadastroEmpresa(std::function<void()> AoSalvar) {
    // Only one such window is kept: an open one is brought forward with its edits and the callback
    // it was opened with.
    if (auto* aberta = LocalizarJanelaAberta<TfrmEmpresaCadastro>()) {
        if (TfrmPrincipalAbas* principal = JanelaPrincipal()) {
            principal->AtivarAba(aberta);
        }
        return aberta;
    }
    // Checked before the window is created, so there is nothing to delete if it throws.
    VerificarLimiteAbas();
    auto* janela = new TfrmEmpresaCadastro(JanelaPrincipal());
    try {
        janela->AbrirEmAba(std::move(AoSalvar));
    } catch (...) {
        // A window that failed to open is still owned here and would otherwise linger unseen.
        delete janela;
        throw;
    }
    return janela;
}

}  // namespace framework
