// The settings centre's layout: the section list, the editor area and the save bar.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include "framework/forms/ui/campo_senha.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/settings/core/gravacao_configuracao.h"
#include "framework/settings/store/gravacao_correspondencias.h"
#include "framework/settings/ui/editor_configuracao.h"
#include "framework/settings/ui/frm_central_configuracoes.h"
#include "framework/settings/ui/registro_editores_configuracao.h"
#include "framework/shell/ui/janelas.h"

namespace framework {

using namespace textos_central;

namespace {

// Splits a "short|long" hint into the tooltip and the status-bar text.
void DefinirDica(QWidget* w, const QString& dica) {
    // Only parts 0 and 1 are read. A hint without a '|' gives one part, and value(1, ...) falls
    // back to it, so "Empresa" would fill both texts. A second '|' would cut the status text
    // there.
    const QStringList partes = dica.split(QLatin1Char('|'));
    w->setToolTip(partes.value(0));
    w->setStatusTip(partes.value(1, partes.value(0)));
}

// Both "%1" marks take the same colour, so a disabled button keeps its background and only its
// text turns grey. The button starts disabled because nothing can be pending while the screen is
// being built.
QPushButton* BotaoPlano(const QString& nome, const QString& texto, const QString& cor,
                        QSize tamanho, QWidget* pai) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setFlat(true);
    b->setFixedSize(tamanho);
    b->setEnabled(false);
    b->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:white;border:none;}"
                                    "QPushButton:disabled{background:%1;color:#C8D0D8;}")
                         .arg(cor));
    return b;
}

// Gives the check state in the notation the field already uses, so that a click does not change
// how the record stores the flag. With a current value of "S", unchecking gives "N"; with "1" it
// gives "0"; with the integer 1 it gives the integer 0.
QVariant ValorParaMarcar(bool marcado, const QVariant& atual) {
    // The text is trimmed and upper-cased before the comparison, so " t " counts as "T". Text that
    // is neither T/F nor 1/0, the empty string included, ends in the S/N pair.
    if (atual.typeId() == QMetaType::QString) {
        const QString t = atual.toString().trimmed().toUpper();
        if (t == QLatin1String("T") || t == QLatin1String("F")) {
            return QString(marcado ? QStringLiteral("T") : QStringLiteral("F"));
        }
        if (t == QLatin1String("1") || t == QLatin1String("0")) {
            return QString(marcado ? QStringLiteral("1") : QStringLiteral("0"));
        }
        return QString(marcado ? QStringLiteral("S") : QStringLiteral("N"));
    }
    // This test comes before the null test, so a null that still carries one of these integer
    // types becomes 1 or 0 and not a letter. The result is a plain int for all three types.
    if (atual.typeId() == QMetaType::Int || atual.typeId() == QMetaType::Short ||
        atual.typeId() == QMetaType::LongLong) {
        return marcado ? 1 : 0;
    }
    // An untyped or other null value gives no hint of the notation, so S/N is used as for text.
    // What is left after this, such as a value that is already boolean, takes the bool itself.
    if (atual.isNull()) {
        return QString(marcado ? QStringLiteral("S") : QStringLiteral("N"));
    }
    return marcado;
}

}  // namespace

// Builds the tree from the outside in: a stretching middle row with the section bar and the pages,
// then the fixed footer. The scroll areas get no editor here and the e-mail fields start disabled,
// so the built screen can be shown before any editor exists.
void TfrmCentralConfiguracoes::MontarTela() {
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    auto* meio = new QHBoxLayout;
    meio->setSpacing(0);
    raiz->addLayout(meio, 1);

    // The section bar.
    Secoes = new QListWidget(this);
    Secoes->setObjectName(QStringLiteral("Secoes"));
    Secoes->setFixedWidth(154);
    Secoes->setFrameShape(QFrame::NoFrame);
    Secoes->setMouseTracking(true);
    DefinirDica(Secoes,
                QString::fromUtf8("Configurações|Mostra as seções de configuração do sistema."));
    Secoes->setStyleSheet(QStringLiteral(
        "QListWidget{background:#17486B;color:white;outline:0;}"
        "QListWidget::item{background:#17486B;color:white;padding:6px 4px;}"
        "QListWidget::item:hover{background:#225779;}"
        "QListWidget::item:selected,QListWidget::item:pressed{background:#2C678E;}"));
    struct Item {
        const char* nome;
        const char* texto;
        QStyle::StandardPixmap icone;
    };
    // The order must follow the enumeration Pagina, because the tag is simply counted up:
    // "MenuEmpresa" gets 0 (pgEmpresa) and "MenuCIOT" gets 6 (pgCIOT). Moving an entry without
    // moving the enumerator and the page would open the wrong page.
    const Item itens[] = {
        {"MenuEmpresa", "Empresa", QStyle::SP_DirHomeIcon},
        {"MenuContador", "Contador", QStyle::SP_FileDialogContentsView},
        {"MenuNFe", "NF-e", QStyle::SP_FileIcon},
        {"MenuBoleto", "Boleto Bancário", QStyle::SP_FileDialogDetailedView},
        {"MenuEmail", "E-mail", QStyle::SP_DialogApplyButton},
        {"MenuCorrespondencias", "Correspondências", QStyle::SP_FileDialogListView},
        {"MenuCIOT", "CIOT", QStyle::SP_DriveNetIcon},
    };
    int tag = 0;
    for (const Item& i : itens) {
        const QString texto = QString::fromUtf8(i.texto);
        // Passing the list to the constructor both adds the item at the end and hands its
        // ownership to the list, so there is no separate addItem.
        auto* item = new QListWidgetItem(style()->standardIcon(i.icone), texto, Secoes);
        // UserRole carries the page number and the next role the item's name; the visible text is
        // free to change without touching either.
        item->setData(Qt::UserRole, tag++);
        item->setData(Qt::UserRole + 1, QString::fromLatin1(i.nome));
        item->setToolTip(texto);
        item->setStatusTip(QString::fromUtf8("Mostra as configurações de %1.").arg(texto));
    }
    // The signal is the click, not a change of the current item, so selecting a row in code does
    // not by itself run SecaoClick. Proteger wraps the call because an exception must not travel
    // back through Qt's signal delivery.
    connect(Secoes, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Proteger([this, item] { SecaoClick(item); }); });
    meio->addWidget(Secoes);

    // The pages, switched only by the section bar.
    Paginas = new QStackedWidget(this);
    Paginas->setObjectName(QStringLiteral("Paginas"));
    meio->addWidget(Paginas, 1);
    // These names and the titles below run parallel to the enumeration Pagina: position i is the
    // page's index in the stack, the object name and the title at once. Adding a section means
    // extending both arrays, the size 7, the loop and the item list together.
    const char* paginas[] = {"Empresa", "Contador",         "NFe", "Boleto",
                             "Email",   "Correspondencias", "CIOT"};
    const char* titulos[] = {
        "Empresa",          "Contador", "Nota Fiscal Eletrônica", "Boleto Bancário", "E-mail",
        "Correspondências", "CIOT"};
    QWidget* pag[7];
    for (int i = 0; i < 7; ++i) {
        pag[i] = new QWidget(Paginas);
        pag[i]->setObjectName(QString::fromLatin1(paginas[i]));
        pag[i]->setWindowTitle(QString::fromUtf8(titulos[i]));
        Paginas->addWidget(pag[i]);
    }
    // Five of the pages hold one scroll area each. The e-mail page has none because it carries its
    // own form, and the correspondences page gets one inside each of its tabs further down.
    RolagemEmpresa = NovaRolagem(pag[pgEmpresa], QStringLiteral("RolagemEmpresa"), true);
    RolagemContador = NovaRolagem(pag[pgContador], QStringLiteral("RolagemContador"), true);
    RolagemNFe = NovaRolagem(pag[pgNFe], QStringLiteral("RolagemNFe"), true);
    RolagemBoleto = NovaRolagem(pag[pgBoleto], QStringLiteral("RolagemBoleto"), true);
    RolagemCIOT = NovaRolagem(pag[pgCIOT], QStringLiteral("RolagemCIOT"), true);

    // The e-mail page: fields of the NF-e configuration's record.
    auto* formEmail = new QFormLayout(pag[pgEmail]);
    lbEmailIndisponivel = new QLabel(kIndisponivel, pag[pgEmail]);
    lbEmailIndisponivel->setObjectName(QStringLiteral("lbEmailIndisponivel"));
    lbEmailIndisponivel->setVisible(false);
    formEmail->addRow(lbEmailIndisponivel);
    // Each field starts disabled and passes its text on only at editingFinished, that is on Enter
    // or when it loses the focus. Until then the typed text lives in the control alone and the
    // record still has the old value. The connected lambda captures just this, so it does not
    // depend on the locals of this method.
    auto novoCampo = [&](QLineEdit* campo, const QString& nome, const char* rotulo) {
        campo->setObjectName(nome);
        campo->setEnabled(false);
        formEmail->addRow(QString::fromUtf8(rotulo), campo);
        connect(campo, &QLineEdit::editingFinished, this, [this] { PassarDadosSmtp(); });
        return campo;
    };
    SMTP_SERVIDOR =
        novoCampo(new QLineEdit(pag[pgEmail]), QStringLiteral("SMTP_SERVIDOR"), "Servidor SMTP");
    SMTP_PORTA = novoCampo(new QLineEdit(pag[pgEmail]), QStringLiteral("SMTP_PORTA"), "Porta");
    // The validator turns away a keystroke that would pass the top of the range: after "6553" a
    // "6" is refused, since 65536 is too large. It is a child of the field and is freed with it.
    SMTP_PORTA->setValidator(new QIntValidator(0, 65535, SMTP_PORTA));
    SMTP_USUARIO =
        novoCampo(new QLineEdit(pag[pgEmail]), QStringLiteral("SMTP_USUARIO"), "Usuário");
    // The member is set before novoCampo is called, because the helper returns a plain QLineEdit
    // pointer and could not give the TCampoSenha type back.
    SMTP_SENHA = new TCampoSenha(pag[pgEmail]);
    SMTP_SENHA->setMaxLength(255);  // a mail password, not the system's six characters
    SMTP_SENHA->acMostrarSenha->setStatusTip(QStringLiteral("Mostra os caracteres da senha."));
    novoCampo(SMTP_SENHA, QStringLiteral("SMTP_SENHA"), "Senha");
    EMAIL = novoCampo(new QLineEdit(pag[pgEmail]), QStringLiteral("EMAIL"), "Email para resposta");
    SMTP_SENHA_SEGURA =
        new QCheckBox(QString::fromUtf8("Exige conexão segura (SSL)"), pag[pgEmail]);
    SMTP_SENHA_SEGURA->setObjectName(QStringLiteral("SMTP_SENHA_SEGURA"));
    SMTP_SENHA_SEGURA->setEnabled(false);
    formEmail->addRow(SMTP_SENHA_SEGURA);
    // clicked comes from the user's click and not from setChecked, so filling the box from the
    // record does not write back to it. Unlike the text fields, the box writes at once. Without a
    // bound record the click stores nothing.
    connect(SMTP_SENHA_SEGURA, &QCheckBox::clicked, this, [this](bool marcado) {
        if (FDadosSmtp) {
            const QString campo = QStringLiteral("SMTP_SENHA_SEGURA");
            FDadosSmtp->DefinirValorCampo(campo,
                                          ValorParaMarcar(marcado, FDadosSmtp->ValorCampo(campo)));
        }
    });

    // The fiscal correspondences.
    auto* lCorr = new QVBoxLayout(pag[pgCorrespondencias]);
    lCorr->setContentsMargins(0, 0, 0, 0);
    AbasFiscais = new QTabWidget(pag[pgCorrespondencias]);
    AbasFiscais->setObjectName(QStringLiteral("AbasFiscais"));
    // Neither the tab widget nor its bar accepts the keyboard focus, so clicking a tab does not by
    // itself pull the focus to the bar.
    AbasFiscais->setFocusPolicy(Qt::NoFocus);
    AbasFiscais->tabBar()->setFocusPolicy(Qt::NoFocus);
    lCorr->addWidget(AbasFiscais);
    // The tabs must be added in the order of AbaFiscal, as their position is the index handed to
    // AbaFiscalChange: PisCofins 0, Cfop 1, SituacoesFiscais 2.
    auto novaAba = [&](const QString& nome, const QString& titulo, const QString& rolagem) {
        auto* aba = new QWidget(AbasFiscais);
        aba->setObjectName(nome);
        AbasFiscais->addTab(aba, titulo);
        return NovaRolagem(aba, rolagem, false);
    };
    RolagemPisCofins = novaAba(QStringLiteral("PisCofins"), QStringLiteral("PIS/COFINS"),
                               QStringLiteral("RolagemPisCofins"));
    RolagemCfop =
        novaAba(QStringLiteral("Cfop"), QStringLiteral("CFOP"), QStringLiteral("RolagemCfop"));
    RolagemSituacoesFiscais =
        novaAba(QStringLiteral("SituacoesFiscais"), QString::fromUtf8("Situações fiscais"),
                QStringLiteral("RolagemSituacoesFiscais"));
    // Connected only after the three tabs are in: adding the first one already makes it current
    // and emits currentChanged, which would run AbaFiscalChange in the middle of the construction.
    connect(AbasFiscais, &QTabWidget::currentChanged, this,
            [this](int i) { Proteger([this, i] { AbaFiscalChange(i); }); });

    // The footer.
    Rodape = new QFrame(this);
    Rodape->setObjectName(QStringLiteral("Rodape"));
    Rodape->setFixedHeight(42);
    auto* lRodape = new QHBoxLayout(Rodape);
    lRodape->setContentsMargins(8, 5, 5, 5);
    Estado = new QLabel(Rodape);
    Estado->setObjectName(QStringLiteral("Estado"));
    lRodape->addWidget(Estado, 1);
    PainelAcoes = new QWidget(Rodape);
    PainelAcoes->setObjectName(QStringLiteral("PainelAcoes"));
    // The two buttons take 148 + 130 = 278 of the 296 pixels and leave 18 for the gap. The stretch
    // put in first pushes them to the right edge, while Estado takes the rest of the footer.
    PainelAcoes->setFixedWidth(296);
    auto* lAcoes = new QHBoxLayout(PainelAcoes);
    lAcoes->setContentsMargins(0, 0, 0, 0);
    lAcoes->addStretch();
    CancelarAlteracoes =
        BotaoPlano(QStringLiteral("CancelarAlteracoes"), QString::fromUtf8("Cancelar alterações"),
                   QStringLiteral("#AB2836"), QSize(148, 32), PainelAcoes);
    SalvarTudo = BotaoPlano(QStringLiteral("SalvarTudo"), QStringLiteral("Salvar tudo"),
                            QStringLiteral("#005B9F"), QSize(130, 32), PainelAcoes);
    lAcoes->addWidget(CancelarAlteracoes);
    lAcoes->addWidget(SalvarTudo);
    lRodape->addWidget(PainelAcoes);
    raiz->addWidget(Rodape);
    connect(SalvarTudo, &QPushButton::clicked, this,
            [this] { Proteger([this] { SalvarTudoClick(); }); });
    connect(CancelarAlteracoes, &QPushButton::clicked, this,
            [this] { Proteger([this] { CancelarAlteracoesClick(); }); });
}

}  // namespace framework
