/*
 * Edits the company's NF-e configuration on five tabs, holding the row's values in a session
 * object and the certificate folder in config.ini. An edit by the user goes from the widget
 * through Editado into the session; Mostrar goes the other way, and FCarregando blocks Editado and
 * PastaEditada meanwhile. Saving checks the folder, writes the session and then config.ini; the
 * window's own save reports problems in message boxes, while GravarNaCentral throws them to its
 * caller. The signatures condense the current values into one string.
 */
#include "invoicing/nfeconfig/ui/frm_nfeletronica_config.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "dfe/empresa/core/consulta_certificados_nfe.h"
#include "dfe/empresa/store/configuracao_nfe.h"
#include "dfe/empresa/ui/frm_nfeletronica_selecionar_certificado.h"
#include "dfe/security/core/dfe_ssl.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/config_ini.h"

namespace invoicing {

using framework::TMensagemControl;

namespace {

const QString kTitulo = QStringLiteral("Configuração da NF-e");

// The e-mail fields the settings centre edits on a page of its own.
bool CampoDeEmail(const QString& coluna) {
    // EMAIL has to match whole, while the SMTP columns are recognised by their prefix. WS_PROXY_
    // columns are not e-mail fields, although they too hold a host, port, user and password.
    return coluna == QStringLiteral("EMAIL") || coluna.startsWith(QStringLiteral("SMTP_"));
}

// The columns in the order of their signature.
const QStringList& Colunas() {
    // Assinatura walks this list, so a change in a column left out of it does not alter the
    // signature. A different order gives a different signature for the same data.
    static const QStringList c = {"EMAIL",
                                  "DANFE_ORIENTACAO",
                                  "CERTIFICADO_NUMERO",
                                  "CERTIFICADO_SENHA",
                                  "WS_TIPO_AMBIENTE",
                                  "WS_UF_DESTINO",
                                  "WS_PROXY_HOST",
                                  "WS_PROXY_PORTA",
                                  "WS_PROXY_USUARIO",
                                  "WS_PROXY_SENHA",
                                  "SMTP_SERVIDOR",
                                  "SMTP_PORTA",
                                  "SMTP_USUARIO",
                                  "SMTP_SENHA",
                                  "SMTP_SENHA_SEGURA",
                                  "TIMEZONE_MODO",
                                  "TIMEZONE_MANUAL",
                                  "DFE_ULTIMO_NSU"};
    return c;
}

}  // namespace

// The order matters: the key must be settled before the session is opened with it, and
// CriarControles needs both the session, for the list of UFs, and FPastaGravada, for the folder
// field. FDefinicao and FChave are kept because DescartarAlteracoes opens a new session with them.
TfrmNFEletronicaConfig::TfrmNFEletronicaConfig(QWidget* parent, const QString& definicao,
                                               QByteArray chave)
    : TfrmBasicaBranco(parent), FDefinicao(definicao), FChave(std::move(chave)) {
    setObjectName(QStringLiteral("frmNFEletronicaConfig"));
    SetTudoMaisculo(false);
    setWindowTitle(QStringLiteral("Configurar Nota Fiscal Eletrônica"));
    lbDescTela->setText(QStringLiteral("Configurar Nota Fiscal Eletrônica"));
    btConfirma->setText(QStringLiteral("Salvar"));
    if (FChave.isEmpty())
        FChave = dfe::ChaveSenhasNFe();
    FSessao = std::make_unique<dfe::TSessaoConfiguracaoNFe>(FDefinicao, FChave);
    FSSL = std::make_unique<dfe::TDFeSSL>();
    FSSL->SetSSLCryptLib(dfe::TSSLCryptLib::cryWinCrypt);
    const framework::TConfigINIEnvioNFe& ini = framework::ConfigINI().EnvioNFe();
    // Stored trimmed, because PastaAlterada compares it with the trimmed text of the field.
    FPastaGravada = ini.PastaCertificados().trimmed();
    FSSL->PastaCertificados = FPastaGravada;
    FSSL->ModuloPKCS11 = ini.ModuloPKCS11().trimmed();
    // Reads FSessao through this at the moment of the call, so it keeps working after
    // DescartarAlteracoes has replaced the session.
    SelecionarCertificado = [this] {
        // The folder's A1 files open with the password typed on the page, also before any
        // number is stored (a first setup).
        dfe::AplicarSenhaCertificado(FSessao->Configuracao(), *FSSL);
        dfe::TConsultaCertificadosNFeFx consulta(*FSSL);
        return dfe::TfrmNFEletronicaSelecionarCertificado::SelecionarCertificado(this, consulta);
    };
    SelecionarPasta = [this](const QString& inicio) {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Pasta dos certificados"),
                                                 inicio);
    };
    CriarControles();
    Mostrar();
    // Mostrar puts back the value of FCarregando that it found, so loading has to be ended here;
    // until then Editado ignores everything.
    FCarregando = false;
    AtualizarBotao();
}

// Defined here because destroying the unique_ptr members needs the complete session and SSL types,
// which this file includes.
TfrmNFEletronicaConfig::~TfrmNFEletronicaConfig() = default;

// Builds the tabs with local helpers. Fields made by linha are registered in FCampos and filled by
// Mostrar in a loop; the combo boxes, radio groups and check box are filled there one by one, so a
// new control of those kinds needs its own line in Mostrar.
void TfrmNFEletronicaConfig::CriarControles() {
    auto* corpo = new QVBoxLayout(pnCorpo);
    FChaveRegistro = new QLabel(pnCorpo);
    FChaveRegistro->setAlignment(Qt::AlignRight);
    corpo->addWidget(FChaveRegistro);
    Abas = new QTabWidget(pnCorpo);
    corpo->addWidget(Abas);
    auto* obrigatorios = new QLabel(QStringLiteral("* Campos obrigatórios"), pnCorpo);
    corpo->addWidget(obrigatorios);

    // Makes a line edit bound to a column: the column name is its object name, its key in FCampos
    // and the target of its edits. A maximo of 0 leaves Qt's default length.
    const auto linha = [this](const QString& coluna, int maximo = 0, bool senha = false) {
        auto* e = new QLineEdit(this);
        e->setObjectName(coluna);
        if (maximo > 0)
            e->setMaxLength(maximo);
        if (senha)
            e->setEchoMode(QLineEdit::Password);
        FCampos.insert(coluna, e);
        // textEdited fires only for the user's typing, not for setText, so filling the field from
        // the session does not write back to it.
        connect(e, &QLineEdit::textEdited, this, [this, coluna](const QString& t) {
            // This column goes to the session as a number: "000123" becomes 123 and an emptied
            // field becomes 0. The field's limit of 15 digits fits easily in 64 bits.
            if (coluna == QStringLiteral("DFE_ULTIMO_NSU"))
                Editado(coluna, t.isEmpty() ? 0 : t.toLongLong());
            else
                Editado(coluna, t);
        });
        return e;
    };
    // A password field with its show-password button (it reveals only what was typed here).
    const auto senha = [&](const QString& coluna) {
        auto* caixa = new QWidget(this);
        auto* h = new QHBoxLayout(caixa);
        h->setContentsMargins(0, 0, 0, 0);
        QLineEdit* e = linha(coluna, 100, true);
        auto* mostrar = new QToolButton(caixa);
        mostrar->setText(QStringLiteral("Mostrar"));
        mostrar->setCheckable(true);
        // The field is captured by value, since the local variable is gone when the button is
        // pressed. As the receiver, it also ends the connection when it is destroyed.
        connect(mostrar, &QToolButton::toggled, e,
                [e](bool on) { e->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password); });
        h->addWidget(e);
        h->addWidget(mostrar);
        return caixa;
    };
    // Creates a radio group whose ids are the positions in textos, from 0. It assigns the group
    // through the reference g, so connecting to the group must come after this call.
    const auto grupo = [this](QButtonGroup*& g, const QStringList& textos, QWidget* dono,
                              bool vertical = false) {
        auto* caixa = new QWidget(dono);
        // The casts give both branches one type; a conditional expression cannot combine the two
        // unrelated layout pointers by itself.
        QBoxLayout* l = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(caixa))
                                 : static_cast<QBoxLayout*>(new QHBoxLayout(caixa));
        l->setContentsMargins(0, 0, 0, 0);
        g = new QButtonGroup(this);
        for (int i = 0; i < textos.size(); ++i) {
            auto* r = new QRadioButton(textos[i], caixa);
            g->addButton(r, i);
            l->addWidget(r);
        }
        return caixa;
    };

    // 1 Geral.
    auto* geral = new QWidget(Abas);
    auto* fg = new QFormLayout(geral);
    auto* linhaPasta = new QWidget(geral);
    auto* hp = new QHBoxLayout(linhaPasta);
    hp->setContentsMargins(0, 0, 0, 0);
    PastaCertificados = new QLineEdit(linhaPasta);
    PastaCertificados->setObjectName(QStringLiteral("edPastaCertificados"));
    PastaCertificados->setText(FPastaGravada);
    connect(PastaCertificados, &QLineEdit::textEdited, this,
            [this](const QString& t) { PastaEditada(t); });
    hp->addWidget(PastaCertificados, 1);
    EscolherPasta = new QPushButton(QStringLiteral("Escolher..."), linhaPasta);
    EscolherPasta->setObjectName(QStringLiteral("btnEscolherPasta"));
    // In a dialog, push buttons are auto-default, and Enter in a field could press this one.
    EscolherPasta->setAutoDefault(false);
    connect(EscolherPasta, &QPushButton::clicked, this, [this] {
        if (!SelecionarPasta)
            return;
        // The dialog starts in the folder now in the field. A cancelled choice comes back empty
        // and changes nothing.
        const QString pasta = QDir::toNativeSeparators(
            SelecionarPasta(PastaCertificados->text().trimmed()).trimmed());
        if (pasta.isEmpty())
            return;
        PastaCertificados->setText(pasta);
        // setText does not emit textEdited, so the handler is called by hand.
        PastaEditada(pasta);
    });
    hp->addWidget(EscolherPasta);
    fg->addRow(QStringLiteral("Pasta dos certificados"), linhaPasta);
    QLineEdit* numero = linha(QStringLiteral("CERTIFICADO_NUMERO"), 100);
    // Typed in upper case.
    connect(numero, &QLineEdit::textEdited, this, [this, numero](const QString& t) {
        const int pos = numero->cursorPosition();
        numero->setText(t.toUpper());
        numero->setCursorPosition(pos);
        Editado(QStringLiteral("CERTIFICADO_NUMERO"), t.toUpper());
    });
    auto* linhaNumero = new QWidget(geral);
    auto* hn = new QHBoxLayout(linhaNumero);
    hn->setContentsMargins(0, 0, 0, 0);
    hn->addWidget(numero);
    ProcurarCertificado = new QPushButton(QStringLiteral("Procurar..."), linhaNumero);
    ProcurarCertificado->setObjectName(QStringLiteral("btnProcurarCertificado"));
    ProcurarCertificado->setAutoDefault(false);
    connect(ProcurarCertificado, &QPushButton::clicked, this,
            [this] { ProcurarCertificadoClick(); });
    hn->addWidget(ProcurarCertificado);
    fg->addRow(QStringLiteral("Número do certificado *"), linhaNumero);
    fg->addRow(QStringLiteral("Senha"), senha(QStringLiteral("CERTIFICADO_SENHA")));
    UF = new QComboBox(geral);
    // The blank first item stands for no UF; Mostrar falls back to index 0 when the stored value
    // is not in the list.
    UF->addItem(QString(), QString());
    // The description is only shown. The code itself is the item's data, and that is what gets
    // stored; without a description the code serves as the text too.
    for (const auto& [uf, descricao] : FSessao->UFs())
        UF->addItem(descricao.isEmpty() ? uf : descricao, uf);
    connect(UF, &QComboBox::activated, this,
            [this] { Editado(QStringLiteral("WS_UF_DESTINO"), UF->currentData()); });
    fg->addRow(QStringLiteral("UF destino *"), UF);
    fg->addRow(QStringLiteral("Orientação do DANFE *"),
               grupo(Orientacao, {QStringLiteral("Retrato"), QStringLiteral("Paisagem")}, geral));
    // Id 0 is Retrato, stored as "R"; id 1 is Paisagem, stored as "P".
    connect(Orientacao, &QButtonGroup::idClicked, this,
            [this](int id) { Editado(QStringLiteral("DANFE_ORIENTACAO"), id == 0 ? "R" : "P"); });
    fg->addRow(QStringLiteral("Tipo de ambiente *"),
               grupo(Ambiente, {QStringLiteral("Produção"), QStringLiteral("Homologação")}, geral));
    // Here "P" belongs to id 0, Produção, unlike in the orientation group, where "P" is id 1.
    // Mostrar has to reverse each mapping separately.
    connect(Ambiente, &QButtonGroup::idClicked, this,
            [this](int id) { Editado(QStringLiteral("WS_TIPO_AMBIENTE"), id == 0 ? "P" : "H"); });
    const auto exibicao = [geral](const char* nome) {
        auto* l = new QLabel(geral);
        l->setObjectName(QString::fromLatin1(nome));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    VencimentoCertificado = exibicao("lbVencimento");
    VencimentoCertificado->setStyleSheet(QStringLiteral("color: green;"));
    RazaoSocialCertificado = exibicao("lbRazaoSocial");
    CNPJCertificado = exibicao("lbCNPJ");
    fg->addRow(QStringLiteral("Vencimento"), VencimentoCertificado);
    fg->addRow(QStringLiteral("Razão Social"), RazaoSocialCertificado);
    fg->addRow(QStringLiteral("CNPJ"), CNPJCertificado);
    Abas->addTab(geral, QStringLiteral("&1 Geral"));

    // 2 Envio de e-mail.
    FAbaEmail = new QWidget(Abas);
    auto* fe = new QFormLayout(FAbaEmail);
    fe->addRow(QStringLiteral("Servidor SMTP"), linha(QStringLiteral("SMTP_SERVIDOR"), 100));
    fe->addRow(QStringLiteral("Porta"), linha(QStringLiteral("SMTP_PORTA"), 4));
    fe->addRow(QStringLiteral("Usuário"), linha(QStringLiteral("SMTP_USUARIO"), 100));
    fe->addRow(QStringLiteral("Senha"), senha(QStringLiteral("SMTP_SENHA")));
    ConexaoSegura = new QCheckBox(QStringLiteral("Exige conexão segura (SSL)"), FAbaEmail);
    // clicked comes only from the user; toggled would also fire when Mostrar calls setChecked.
    connect(ConexaoSegura, &QCheckBox::clicked, this,
            [this](bool on) { Editado(QStringLiteral("SMTP_SENHA_SEGURA"), on ? "S" : "N"); });
    fe->addRow(QString(), ConexaoSegura);
    fe->addRow(QStringLiteral("Email para resposta"), linha(QStringLiteral("EMAIL"), 100));
    Abas->addTab(FAbaEmail, QStringLiteral("&2 Envio de e-mail"));

    // 3 Proxy.
    auto* proxy = new QWidget(Abas);
    auto* fp = new QFormLayout(proxy);
    fp->addRow(QStringLiteral("Host"), linha(QStringLiteral("WS_PROXY_HOST"), 100));
    fp->addRow(QStringLiteral("Porta"), linha(QStringLiteral("WS_PROXY_PORTA"), 4));
    fp->addRow(QStringLiteral("Usuário"), linha(QStringLiteral("WS_PROXY_USUARIO"), 100));
    fp->addRow(QStringLiteral("Senha"), senha(QStringLiteral("WS_PROXY_SENHA")));
    Abas->addTab(proxy, QStringLiteral("&3 Proxy"));

    // 4 Fuso horário.
    auto* fuso = new QWidget(Abas);
    auto* ff = new QFormLayout(fuso);
    ff->addRow(
        QStringLiteral("Configuração de Fuso Horário"),
        grupo(ModoFuso,
              {QStringLiteral("Obter do Windows"),
               QStringLiteral("Tramento alternativo (Tenta utilizar a UF para obter o TimeZone)"),
               QStringLiteral("Entrada Manual")},
              fuso, true));
    // The mode has its own setter in the session. Mostrar then refreshes the manual offset and
    // enables its list only for id 2, "Entrada Manual".
    connect(ModoFuso, &QButtonGroup::idClicked, this, [this](int id) {
        FSessao->SetModoFusoHorario(id);
        Mostrar();
        AtualizarBotao();
    });
    FusoManual = new QComboBox(fuso);
    FusoManual->addItems({QString(), QStringLiteral("-02:00"), QStringLiteral("-03:00"),
                          QStringLiteral("-04:00"), QStringLiteral("-05:00")});
    connect(FusoManual, &QComboBox::activated, this,
            [this] { Editado(QStringLiteral("TIMEZONE_MANUAL"), FusoManual->currentText()); });
    ff->addRow(QStringLiteral("Fuso Horário"), FusoManual);
    Abas->addTab(fuso, QStringLiteral("&4 Fuso horário"));

    // 5 Distribuição DF-e.
    auto* dist = new QWidget(Abas);
    auto* fd = new QFormLayout(dist);
    QLineEdit* nsu = linha(QStringLiteral("DFE_ULTIMO_NSU"), 15);
    // Digits only, with the empty text allowed, so that toLongLong in the field's handler gets a
    // plain number.
    nsu->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,15}"), nsu));
    fd->addRow(QStringLiteral("Último NSU"), nsu);
    Abas->addTab(dist, QStringLiteral("&5 Distribuição DF-e"));
    Abas->setCurrentIndex(0);
}

// Copies the session's values into the widgets. The earlier FCarregando is restored at the end
// instead of being set to false, so that a call made during loading does not end the loading.
void TfrmNFEletronicaConfig::Mostrar() {
    const bool antes = FCarregando;
    FCarregando = true;
    FChaveRegistro->setText(QStringLiteral("1"));
    for (auto it = FCampos.cbegin(); it != FCampos.cend(); ++it) {
        const QString valor = FSessao->Valor(it.key()).toString();
        // Setting an equal text again would still move the cursor to the end of the field.
        if (it.value()->text() != valor)
            it.value()->setText(valor);
    }
    UF->setCurrentIndex(
        std::max(0, UF->findData(FSessao->Valor("WS_UF_DESTINO").toString().trimmed())));
    const QString orientacao = FSessao->Valor("DANFE_ORIENTACAO").toString();
    // An unknown value maps to -1, an id that no button has, so button returns null and nothing is
    // checked.
    if (auto* b = Orientacao->button(orientacao == "P" ? 1 : orientacao == "R" ? 0 : -1))
        b->setChecked(true);
    const QString ambiente = FSessao->Valor("WS_TIPO_AMBIENTE").toString();
    if (auto* b = Ambiente->button(ambiente == "P" ? 0 : ambiente == "H" ? 1 : -1))
        b->setChecked(true);
    ConexaoSegura->setChecked(FSessao->Valor("SMTP_SENHA_SEGURA").toString() == "S");
    const int modo = FSessao->Valor("TIMEZONE_MODO").toInt();
    if (auto* b = ModoFuso->button(modo))
        b->setChecked(true);
    FusoManual->setCurrentIndex(
        std::max(0, FusoManual->findText(FSessao->Valor("TIMEZONE_MANUAL").toString())));
    FusoManual->setEnabled(modo == 2);
    MostrarCertificado();
    FCarregando = antes;
}

void TfrmNFEletronicaConfig::ProcurarCertificadoClick() {
    if (!SelecionarCertificado)
        return;
    const QString serie = SelecionarCertificado().trimmed();
    // An empty serial means that nothing was chosen, and the stored number stays.
    if (serie.isEmpty())
        return;
    Editado(QStringLiteral("CERTIFICADO_NUMERO"), serie);
    // Editado changes only the session and the certificate's displays; the number field itself is
    // filled here.
    Mostrar();
}

void TfrmNFEletronicaConfig::MostrarCertificado() {
    // Loaded again only when the number changed; a failure leaves the displays empty.
    const QString serie = FSessao->Valor(QStringLiteral("CERTIFICADO_NUMERO")).toString().trimmed();
    if (serie == FCertificadoMostrado)
        return;
    // Noted before the load, so a number that fails is not tried again at each Mostrar. Whoever
    // changes the password or the folder clears this member, because the same number may then give
    // another result.
    FCertificadoMostrado = serie;
    VencimentoCertificado->clear();
    RazaoSocialCertificado->clear();
    CNPJCertificado->clear();
    if (serie.isEmpty())
        return;
    // Applied before the load because an A1 file is opened with its password; this takes the one
    // now in the session, saved or not.
    dfe::AplicarSenhaCertificado(FSessao->Configuracao(), *FSSL);
    const auto c = dfe::CarregarCertificadoNFe(*FSSL, serie);
    if (!c)
        return;
    VencimentoCertificado->setText(c->Vencimento.toString(QStringLiteral("dd/MM/yyyy")));
    RazaoSocialCertificado->setText(c->RazaoSocial);
    CNPJCertificado->setText(dfe::FormatarCNPJCertificado(c->CNPJ));
}

// The way into the session for the user's edits. Each accepted edit may change whether there is
// something to save, so the button is updated at the end, also after a refused value.
void TfrmNFEletronicaConfig::Editado(const QString& coluna, const QVariant& valor) {
    if (FCarregando)
        return;
    try {
        FSessao->SetValor(coluna, valor);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(QString::fromUtf8(e.what()));
        // The session refused the value, so the widgets go back to what it holds.
        Mostrar();
    }
    // Another number or password: the certificate's displays again.
    if (coluna == QStringLiteral("CERTIFICADO_SENHA"))
        FCertificadoMostrado.clear();
    if (coluna.startsWith(QStringLiteral("CERTIFICADO_")))
        MostrarCertificado();
    AtualizarBotao();
}

// A new row can be saved without any edit, and a changed folder is enough by itself. A save with
// an undetermined outcome overrides all of these and keeps the button disabled.
void TfrmNFEletronicaConfig::AtualizarBotao() {
    btConfirma->setEnabled(
        FSessao && !FSessao->Indeterminada() &&
        (FSessao->NovoRegistro() || FSessao->TemAlteracoes() || PastaAlterada()));
}

void TfrmNFEletronicaConfig::PastaEditada(const QString& pasta) {
    if (FCarregando)
        return;
    // The certificate is looked for in the folder typed from now on.
    FSSL->PastaCertificados = pasta.trimmed();
    FCertificadoMostrado.clear();
    MostrarCertificado();
    AtualizarBotao();
}

bool TfrmNFEletronicaConfig::PastaAlterada() const {
    // Both sides are trimmed, so spaces typed around an unchanged path are not a change.
    return PastaCertificados && PastaCertificados->text().trimmed() != FPastaGravada;
}

// Returns the message to show, or an empty string when the folder is acceptable. An empty field is
// accepted; any other text must name an existing directory, not a file.
QString TfrmNFEletronicaConfig::ConferirPasta() const {
    const QString pasta = PastaCertificados->text().trimmed();
    if (!pasta.isEmpty() && !QFileInfo(pasta).isDir())
        return QStringLiteral("A pasta dos certificados \"%1\" não existe.").arg(pasta);
    return QString();
}

void TfrmNFEletronicaConfig::GravarPasta() {
    if (!PastaAlterada())
        return;
    const QString pasta = PastaCertificados->text().trimmed();
    framework::ConfigINI().EnvioNFe().SetPastaCertificados(pasta);
    // Updated only after the write: if that throws, PastaAlterada stays true and the folder can be
    // saved again.
    FPastaGravada = pasta;
}

void TfrmNFEletronicaConfig::btConfirmaClick() {
    // Refuses a call that arrives while AtualizarBotao has the button disabled.
    if (!btConfirma->isEnabled())
        return;
    // When the save fails, the window stays open with what was typed.
    if (GravarConfiguracao())
        FecharCom(QDialog::Accepted);
}

// The text names the page of each missing item; whether the e-mail tab is still present decides
// the name given for the e-mail.
QString TfrmNFEletronicaConfig::CamposFaltando() const {
    // The e-mail's own page, or the settings centre's "E-mail" page where it moved.
    return dfe::CamposObrigatoriosNFe(FSessao->Configuracao(), QStringLiteral("Geral"),
                                      Abas->indexOf(FAbaEmail) >= 0
                                          ? QStringLiteral("Envio de e-mail")
                                          : QStringLiteral("E-mail"));
}

// Saves and reports problems in message boxes; true only when everything was written. Both checks
// come before the first write, so a missing item or a wrong folder leaves the database and
// config.ini untouched.
bool TfrmNFEletronicaConfig::GravarConfiguracao() {
    const QString faltam = CamposFaltando();
    if (!faltam.isEmpty()) {
        TMensagemControl::ShowAviso(kTitulo,
                                    QStringLiteral("Preencha os campos obrigatórios.") + faltam);
        return false;
    }
    // pasta holds the error message here, not the path.
    if (const QString pasta = ConferirPasta(); !pasta.isEmpty()) {
        TMensagemControl::ShowAviso(kTitulo, pasta);
        PastaCertificados->setFocus();
        return false;
    }
    try {
        FSessao->Gravar();
        // After the database: when Gravar throws, config.ini keeps its old folder.
        GravarPasta();
    } catch (const std::exception& e) {
        // Indeterminada may have changed during the attempt, and then the button has to be
        // disabled.
        AtualizarBotao();
        TMensagemControl::ShowErro(
            FSessao->Indeterminada()
                ? QStringLiteral(
                      "Resultado da gravação indeterminado. Reabra a configuração e confira os "
                      "dados.")
                : QString::fromUtf8(e.what()));
        return false;
    }
    AtualizarBotao();
    return true;
}

// Saves without message boxes: each problem leaves as an exception. With validarEmissao false, an
// incomplete configuration can be saved, but the folder is checked in both cases.
void TfrmNFEletronicaConfig::GravarNaCentral(bool validarEmissao) {
    if (validarEmissao) {
        const QString faltam = CamposFaltando();
        if (!faltam.isEmpty())
            throw platform::base::EErro(QStringLiteral("Preencha os campos obrigatórios da NF-e.") +
                                        faltam);
    }
    if (const QString pasta = ConferirPasta(); !pasta.isEmpty())
        throw platform::base::EErro(pasta);
    FSessao->Gravar();
    GravarPasta();
    AtualizarBotao();
}

// Replaces the session instead of undoing edits one by one. If the new one cannot be created, the
// exception comes before the assignment and the current session stays.
void TfrmNFEletronicaConfig::DescartarAlteracoes() {
    FSessao = std::make_unique<dfe::TSessaoConfiguracaoNFe>(FDefinicao, FChave);
    PastaCertificados->setText(FPastaGravada);
    // setText does not trigger PastaEditada, so the search folder and the certificate shown are
    // reset by hand before Mostrar.
    FSSL->PastaCertificados = FPastaGravada;
    FCertificadoMostrado.clear();
    Mostrar();
    AtualizarBotao();
}

// The same three conditions that enable the button, but without the test for an undetermined save.
bool TfrmNFEletronicaConfig::AlteracoesEmCache() const {
    return FSessao->NovoRegistro() || FSessao->TemAlteracoes() || PastaAlterada();
}

void TfrmNFEletronicaConfig::OcultarEnvioEmail() {
    const int i = Abas->indexOf(FAbaEmail);
    // removeTab takes the page out without deleting it, so its fields stay in FCampos and Mostrar
    // keeps filling them.
    if (i >= 0)
        Abas->removeTab(i);
    Abas->setCurrentIndex(0);
}

QVariant TfrmNFEletronicaConfig::ValorCampo(const QString& campo) const {
    return FSessao->Valor(campo);
}

// Unlike Editado, it lets the session's exception reach the caller. The widgets are refreshed
// because the value did not come from them.
void TfrmNFEletronicaConfig::DefinirValorCampo(const QString& campo, const QVariant& valor) {
    FSessao->SetValor(campo, valor);
    Mostrar();
    AtualizarBotao();
}

// Joins the values in the order of Colunas, each preceded by its length, and ends with the folder.
// The lengths keep neighbours apart: "ab" and "c" give "2:ab1:c", "a" and "bc" give "1:a2:bc",
// while both would be "abc" without them. Without the e-mail, 12 of the 18 columns remain.
QString TfrmNFEletronicaConfig::Assinatura(bool comEmail) const {
    QString s;
    for (const QString& c : Colunas()) {
        if (!comEmail && CampoDeEmail(c))
            continue;
        // A password's signature is its stored (encrypted) form: a typed one changes it.
        const QString t = FSessao->Valor(c).toString();
        s += QString::number(t.size()) + QLatin1Char(':') + t;
    }
    // The folder is not a column of the session, so it is added separately, trimmed as in
    // PastaAlterada.
    const QString pasta = PastaCertificados->text().trimmed();
    return s + QString::number(pasta.size()) + QLatin1Char(':') + pasta;
}

QString TfrmNFEletronicaConfig::AssinaturaDados() const {
    return Assinatura(true);
}

QString TfrmNFEletronicaConfig::AssinaturaSemEmail() const {
    return Assinatura(false);
}

}  // namespace invoicing
