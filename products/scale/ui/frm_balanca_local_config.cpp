/*
 * Shows the workstation's scale settings in a dialog and writes them back on confirm. The
 * constructor builds the controls from the lists of the settings code, then selects the values
 * read from the file; list indexes and button ids equal the stored positions, so they pass between
 * file and screen without translation. A value the controls cannot show falls back to a default
 * and is saved as that default. The file's path is shared by all instances through one static
 * string.
 */
#include "products/scale/ui/frm_balanca_local_config.h"

#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "products/scale/core/configuracao_balanca.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace products {

using framework::TMensagemControl;
using namespace mensagens_config_balanca;

namespace {

// Empty means that no other file was set and Arquivo() uses the framework's path.
QString& ArquivoDefinido() {
    static QString arquivo;
    return arquivo;
}

// A group of options in one row; the group's ids are the positions.
QButtonGroup* Opcoes(QWidget* pai, QGridLayout* grade, int linha, const QString& titulo,
                     const QStringList& textos, const QString& nome) {
    // The box owns its buttons and the group, so all of them go when pai is destroyed.
    auto* caixa = new QGroupBox(titulo, pai);
    caixa->setObjectName(nome);
    auto* h = new QHBoxLayout(caixa);
    auto* grupo = new QButtonGroup(caixa);
    for (int i = 0; i < textos.size(); ++i) {
        auto* r = new QRadioButton(textos[i], caixa);
        grupo->addButton(r, i);
        h->addWidget(r);
    }
    h->addStretch();
    grade->addWidget(caixa, linha, 0);
    return grupo;
}

// Checks the button at posicao, or the one at padrao when the file holds a position the group
// lacks, such as 9. padrao must be a valid id, since its button is used without a test. One button
// is therefore checked from the start, and checkedId() does not give -1 on confirm.
void Marcar(QButtonGroup* grupo, int posicao, int padrao) {
    QAbstractButton* b = grupo->button(posicao);
    if (!b)
        b = grupo->button(padrao);
    b->setChecked(true);
}

}  // namespace

void TfrmBalancaLocalConfig::DefinirArquivo(const QString& Arquivo) {
    ArquivoDefinido() = Arquivo;
}

QString TfrmBalancaLocalConfig::Arquivo() {
    // Resolved on each call, so a path set while a dialog is open changes where its confirm
    // writes.
    return ArquivoDefinido().isEmpty() ? framework::ArquivoConfigBalanca() : ArquivoDefinido();
}

TfrmBalancaLocalConfig::TfrmBalancaLocalConfig(QWidget* parent)
    : framework::TfrmBasicaBranco(parent) {
    setObjectName(QStringLiteral("frmBalancaLocalConfig"));
    setWindowTitle(kTitulo);
    lbDescTela->setText(kTitulo);
    auto* corpo = new QGridLayout(pnCorpo);

    auto* impressora = new QGroupBox(QString::fromUtf8("Configurações da impressora"), pnCorpo);
    impressora->setObjectName(QStringLiteral("gbConfiguracoes"));
    auto* form = new QFormLayout(impressora);
    cbxModelo = new QComboBox(impressora);
    cbxModelo->setObjectName(QStringLiteral("cbxModelo"));
    cbxModelo->addItems(ModelosBalanca());
    cbxPorta = new QComboBox(impressora);
    cbxPorta->setObjectName(QStringLiteral("cbxPorta"));
    cbxPorta->addItems(PortasBalanca());
    cbxVelocidade = new QComboBox(impressora);
    cbxVelocidade->setObjectName(QStringLiteral("cbxVelocidade"));
    // The number is also stored as item data, so that findData and currentData work with the int
    // instead of its text.
    for (int v : VelocidadesBalanca())
        cbxVelocidade->addItem(QString::number(v), v);
    edtTimeout = new QSpinBox(impressora);
    edtTimeout->setObjectName(QStringLiteral("edtTimeout"));
    // setValue keeps to this range: a file with TIME_OUT=300 shows 1000, and a confirm then writes
    // 1000.
    edtTimeout->setRange(1000, 60000);
    edtTimeout->setSingleStep(500);
    form->addRow(QStringLiteral("Modelo"), cbxModelo);
    form->addRow(QStringLiteral("Porta serial"), cbxPorta);
    form->addRow(QStringLiteral("Velocidade"), cbxVelocidade);
    form->addRow(QStringLiteral("Timeout"), edtTimeout);
    corpo->addWidget(impressora, 0, 0);

    rgDataBits =
        Opcoes(pnCorpo, corpo, 1, QStringLiteral("Data bits"),
               {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")},
               QStringLiteral("rgDataBits"));
    rgStopBits = Opcoes(pnCorpo, corpo, 2, QStringLiteral("Stop bits"),
                        {QStringLiteral("1"), QStringLiteral("1,5"), QStringLiteral("2")},
                        QStringLiteral("rgStopBits"));
    rgParidade = Opcoes(pnCorpo, corpo, 3, QStringLiteral("Paridade"),
                        {QStringLiteral("Nenhuma"), QStringLiteral("Odd"), QStringLiteral("Even"),
                         QStringLiteral("Mark"), QStringLiteral("Space")},
                        QStringLiteral("rgParidade"));
    rgControleFluxo = Opcoes(pnCorpo, corpo, 4, QStringLiteral("Controle de fluxo"),
                             {QStringLiteral("Nenhuma"), QStringLiteral("XON / XOFF"),
                              QStringLiteral("RTS / CTS"), QStringLiteral("DTR / DTS")},
                             QStringLiteral("rgControleFluxo"));

    // The file's values, or the defaults without it.
    const TConfiguracaoBalanca c = LerConfiguracaoBalanca(Arquivo());
    // The lists are already filled here, which the selections below depend on. A model outside the
    // list, such as 7, shows as position 0, no scale.
    cbxModelo->setCurrentIndex(c.Modelo >= 0 && c.Modelo < cbxModelo->count() ? c.Modelo : 0);
    // A port outside COM1 to COM10, such as a device path, shows as the first item, and a confirm
    // writes that item.
    const int porta = cbxPorta->findText(c.Porta);
    cbxPorta->setCurrentIndex(porta >= 0 ? porta : 0);
    const int velocidade = cbxVelocidade->findData(c.Velocidade);
    // 9600 has to stay in VelocidadesBalanca(), or this fallback finds -1 and leaves nothing
    // selected.
    cbxVelocidade->setCurrentIndex(velocidade >= 0 ? velocidade : cbxVelocidade->findData(9600));
    edtTimeout->setValue(c.TimeOut);
    Marcar(rgDataBits, c.DataBits, 3);
    Marcar(rgStopBits, c.StopBits, 0);
    Marcar(rgParidade, c.Paridade, 0);
    Marcar(rgControleFluxo, c.HandShake, 0);
}

// Any answer but yes returns with the dialog open and the file untouched.
void TfrmBalancaLocalConfig::btConfirmaClick() {
    if (TMensagemControl::ShowCaixa(kPerguntaGravar, kTituloGravar,
                                    framework::MB_YESNO | framework::MB_ICONQUESTION) !=
        framework::mrYes)
        return;
    TConfiguracaoBalanca c;
    c.Modelo = cbxModelo->currentIndex();
    c.Porta = cbxPorta->currentText();
    c.Velocidade = cbxVelocidade->currentData().toInt();
    c.TimeOut = edtTimeout->value();
    c.DataBits = rgDataBits->checkedId();
    c.StopBits = rgStopBits->checkedId();
    c.Paridade = rgParidade->checkedId();
    c.HandShake = rgControleFluxo->checkedId();
    // Raises EErro when the file cannot be written, which skips the success message and leaves the
    // dialog open with the values entered.
    GravarConfiguracaoBalanca(Arquivo(), c);
    TMensagemControl::ShowCaixa(kGravadas, kTituloGravar, framework::MB_ICONINFORMATION);
    FecharCom(QDialog::Accepted);
}

}  // namespace products
