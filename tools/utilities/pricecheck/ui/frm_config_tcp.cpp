/*
 * Builds the settings window, fills it from a TConfigINITCP that it only refers to, and writes the
 * values back on confirmation. The confirm handler runs its checks, then asks the question, and
 * only a Yes reaches the setters, so every earlier return leaves the stored settings as they were.
 * The referred object must outlive the window.
 */
#include "tools/utilities/pricecheck/ui/frm_config_tcp.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/core/config_ini.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace tools::pricecheck {

using framework::TMensagemControl;

TfrmConfig::TfrmConfig(framework::TConfigINITCP& tcp, QWidget* parent)
    : TfrmBasicaBranco(parent), FTCP(tcp) {
    setObjectName(QStringLiteral("frmConfig"));
    setWindowTitle(QStringLiteral("Morlan TCP"));
    lbDescTela->setText(QStringLiteral("Configurar gerador de arquivo"));

    auto* corpo = new QFormLayout(pnCorpo);
    auto* linha = new QHBoxLayout;
    edtCaminhoArquivo = new QLineEdit(pnCorpo);
    edtCaminhoArquivo->setObjectName(QStringLiteral("edtCaminhoArquivo"));
    // The path cannot be typed; it changes only through the button, which calls EscolherPasta.
    edtCaminhoArquivo->setReadOnly(true);
    btnProcurar = new QToolButton(pnCorpo);
    btnProcurar->setObjectName(QStringLiteral("btnProcurar"));
    btnProcurar->setText(QStringLiteral("..."));
    linha->addWidget(edtCaminhoArquivo, 1);
    linha->addWidget(btnProcurar);
    corpo->addRow(QStringLiteral("Pasta onde será gerado o arquivo"), linha);
    cbxModelo = new QComboBox(pnCorpo);
    cbxModelo->setObjectName(QStringLiteral("cbxModelo"));
    cbxModelo->addItems({QStringLiteral("Gertec"), QStringLiteral("Itronic")});
    corpo->addRow(QStringLiteral("Modelo de TCP"), cbxModelo);
    edtNomeArquivo = new QLineEdit(pnCorpo);
    edtNomeArquivo->setObjectName(QStringLiteral("edtNomeArquivo"));
    edtNomeArquivo->setMaxLength(50);
    corpo->addRow(QStringLiteral("Nome do arquivo TCP"), edtNomeArquivo);
    edtSeparador = new QLineEdit(pnCorpo);
    edtSeparador->setObjectName(QStringLiteral("edtSeparador"));
    edtSeparador->setMaxLength(50);
    corpo->addRow(QStringLiteral("Separador"), edtSeparador);
    // Each call places its second widget right after its first, so the pairs have to follow the
    // order of the rows; the last one links the fields to the base form's confirm button.
    setTabOrder(edtCaminhoArquivo, btnProcurar);
    setTabOrder(btnProcurar, cbxModelo);
    setTabOrder(cbxModelo, edtNomeArquivo);
    setTabOrder(edtNomeArquivo, edtSeparador);
    setTabOrder(edtSeparador, btConfirma);

    // A stored model outside the list leaves none chosen.
    cbxModelo->setCurrentIndex(cbxModelo->findText(FTCP.Modelo()));
    edtNomeArquivo->setText(FTCP.NomeArquivo());
    edtSeparador->setText(FTCP.Separador());
    edtCaminhoArquivo->setText(FTCP.Caminho());

    connect(btnProcurar, &QToolButton::clicked, this,
            &TfrmConfig::edtCaminhoArquivoPropertiesButtonClick);
    // Kept as a replaceable function because the native dialog would wait for a user; the click
    // handler calls whatever is set at that moment.
    EscolherPasta = [this] {
        return QFileDialog::getExistingDirectory(
            this,
            QStringLiteral("Informe o diretório do software de comunicação do Terminal de "
                           "consulta."),
            QStringLiteral("./"));
    };
}

void TfrmConfig::edtCaminhoArquivoPropertiesButtonClick() {
    const QString pasta = EscolherPasta();
    // An empty result means the choice was cancelled, and the folder shown before stays.
    if (!pasta.isEmpty()) {
        edtCaminhoArquivo->setText(pasta);
    }
}

// Checks the model, the name and the folder in that order and stops at the first blank one.
// Whether the folder exists and whether the separator is usable is decided by
// VerificarConfiguracaoTCP when a file is generated.
void TfrmConfig::btConfirmaClick() {
    if (cbxModelo->currentText().trimmed().isEmpty()) {
        // The focus moves before the message, so the user is on the field to correct once the
        // message is closed.
        cbxModelo->setFocus();
        TMensagemControl::ShowErro(
            QStringLiteral("Informe o modelo do terminal de consulta utilizado."));
        return;
    }
    if (edtNomeArquivo->text().trimmed().isEmpty()) {
        edtNomeArquivo->setFocus();
        TMensagemControl::ShowErro(QStringLiteral("Informe o nome do arquivo a ser gerado."));
        return;
    }
    if (edtCaminhoArquivo->text().trimmed().isEmpty()) {
        edtCaminhoArquivo->setFocus();
        TMensagemControl::ShowErro(
            QStringLiteral("Informe o diretório onde o arquivo será gerado."));
        return;
    }
    // Any answer but Yes returns with the window open and the typed values kept.
    if (TMensagemControl::ShowCaixa(
            QStringLiteral("Deseja realmente gravar as configurações?"), QStringLiteral("Salvar"),
            framework::MB_YESNO | framework::MB_ICONQUESTION) != framework::mrYes) {
        return;
    }
    FTCP.SetModelo(cbxModelo->currentText());
    FTCP.SetNomeArquivo(edtNomeArquivo->text());
    FTCP.SetSeparador(edtSeparador->text());
    FTCP.SetCaminho(edtCaminhoArquivo->text());
    // Called last, after the values are stored, because the base handler finishes the dialog.
    TfrmBasicaBranco::btConfirmaClick();
}

}  // namespace tools::pricecheck
