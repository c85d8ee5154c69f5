/*
 * Builds the window that makes a scale load and runs the generation. The constructor lays out the
 * widgets, sets the callbacks and then restores the saved settings. Confirming leads to Gerar,
 * which saves the choices, checks the folder, asks, fills the load through the data module and has
 * it write the files, while the load calls back to move the label and the gauge. The data module
 * and the settings file are held by reference, so both must outlive the window.
 */
#include "tools/utilities/scaleload/ui/frm_principal_balanca.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/ini_file.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tools::scaleload {

using framework::TMensagemControl;

namespace {

const QString kSecao = QStringLiteral("BALANCA");
const QString kErro = QStringLiteral("Ocorreu o seguinte erro.\r\n");

// Errors derived from EErro hand over their message directly; for the others, what() is read as
// UTF-8.
QString TextoErro(const std::exception& e) {
    if (const auto* erro = dynamic_cast<const platform::base::EErro*>(&e)) {
        return erro->Mensagem();
    }
    return QString::fromUtf8(e.what());
}

}  // namespace

// A caption's position is also the radio button's id, the stored "Modelo" value and the input of
// ModeloDoIndice. Reordering needs a matching change there and would give saved settings another
// meaning.
QStringList TfrmPrincipal::Modelos() {
    return {QStringLiteral("Filizola"), QStringLiteral("Urano"), QStringLiteral("Toledo"),
            QStringLiteral("Toledo MGV5")};
}

cargabal::TFxCargaBalModelo TfrmPrincipal::ModeloDoIndice(int indice) {
    using M = cargabal::TFxCargaBalModelo;
    switch (indice) {
        case 1:
            return M::modUrano;
        case 2:
            return M::modToledo;
        case 3:
            return M::modToledoMGV5;
        // Index 0 and any index without a case of its own give Filizola.
        default:
            return M::modFilizola;
    }
}

TfrmPrincipal::TfrmPrincipal(TBD& bd, platform::base::TIniFile& config, QWidget* parent)
    : TfrmBasicaBranco(parent), FBD(bd), FConfig(config) {
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("Balança"));
    lbDescTela->setText(QStringLiteral("Geração de carga para balança"));
    btConfirma->setText(QStringLiteral("Gerar"));
    btConfirma->setObjectName(QStringLiteral("btnConfirmar"));
    btConfirma->setDefault(true);
    btCancela->setText(QStringLiteral("Cancelar"));
    btCancela->setObjectName(QStringLiteral("btnCancelar"));

    auto* corpo = new QVBoxLayout(pnCorpo);
    rgpModelo = new QGroupBox(QStringLiteral(" Modelo da Impressora "), pnCorpo);
    rgpModelo->setObjectName(QStringLiteral("rgpModelo"));
    auto* grade = new QGridLayout(rgpModelo);
    grupoModelo = new QButtonGroup(this);
    const QStringList modelos = Modelos();
    for (int i = 0; i < modelos.size(); ++i) {
        auto* r = new QRadioButton(modelos[i], rgpModelo);
        grupoModelo->addButton(r, i);
        grade->addWidget(r, 0, i);  // four columns
    }
    corpo->addWidget(rgpModelo);

    auto* configuracoes = new QGroupBox(QStringLiteral(" Configurações "), pnCorpo);
    auto* cfg = new QVBoxLayout(configuracoes);
    ckInfNutricional =
        new QCheckBox(QStringLiteral("Gerar informações nutricionais"), configuracoes);
    ckInfNutricional->setObjectName(QStringLiteral("ckInfNutricional"));
    cfg->addWidget(ckInfNutricional);
    cfg->addWidget(new QLabel(QStringLiteral("Local onde gerar os arquivos"), configuracoes));
    auto* linha = new QHBoxLayout;
    edtLocalArquivo = new QLineEdit(configuracoes);
    edtLocalArquivo->setObjectName(QStringLiteral("edtLocalArquivo"));
    edtLocalArquivo->setReadOnly(true);
    btnProcurarDiretorio = new QPushButton(QStringLiteral("..."), configuracoes);
    btnProcurarDiretorio->setObjectName(QStringLiteral("btnProcurarDiretorio"));
    // In a dialog, an auto-default button becomes the default while it has the focus, which would
    // take Enter away from "Gerar".
    btnProcurarDiretorio->setAutoDefault(false);
    linha->addWidget(edtLocalArquivo, 1);
    linha->addWidget(btnProcurarDiretorio);
    cfg->addLayout(linha);
    corpo->addWidget(configuracoes);

    auto* progresso = new QGroupBox(pnCorpo);
    auto* prg = new QVBoxLayout(progresso);
    lblInformacao = new QLabel(QStringLiteral("..."), progresso);
    lblInformacao->setObjectName(QStringLiteral("lblInformacao"));
    Gauge1 = new QProgressBar(progresso);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setValue(0);
    prg->addWidget(lblInformacao);
    prg->addWidget(Gauge1);
    corpo->addWidget(progresso);

    connect(btnProcurarDiretorio, &QPushButton::clicked, this,
            &TfrmPrincipal::btnProcurarDiretorioClick);
    // Kept in a replaceable function so that a folder can be supplied without opening the system's
    // dialog.
    EscolherPasta = [this](const QString& inicial) {
        return QFileDialog::getExistingDirectory(
            this, QStringLiteral("Selecione o diretório onde será criado o arquivo de balança"),
            inicial);
    };
    FxCargaBal_.OnProgresso = [this](const QString& m, int a, int t) {
        FxCargaBalProgresso(m, a, t);
    };

    // The stored settings; an index outside the choice leaves none chosen.
    const int indice = FConfig.ReadInteger(kSecao, QStringLiteral("Modelo"), 0);
    if (QAbstractButton* b = grupoModelo->button(indice)) {
        b->setChecked(true);
    }
    edtLocalArquivo->setText(FConfig.ReadString(kSecao, QStringLiteral("Caminho"), QString()));
    ckInfNutricional->setChecked(
        FConfig.ReadBool(kSecao, QStringLiteral("GerarNutricional"), false));
}

void TfrmPrincipal::btnProcurarDiretorioClick() {
    const QString pasta = EscolherPasta(edtLocalArquivo->text());
    if (!pasta.isEmpty()) {
        edtLocalArquivo->setText(pasta);
    }
}

void TfrmPrincipal::FxCargaBalProgresso(const QString& mensagem, int atual, int total) {
    lblInformacao->setText(mensagem);
    // The maximum goes first, because QProgressBar ignores a value outside its range: 150 of 200
    // would be lost while the maximum was still 100. A total of 0 makes the range 0 to 0, which Qt
    // shows as a busy bar.
    Gauge1->setMaximum(total);
    Gauge1->setValue(atual);
    // The generation runs on the interface's own thread, so without this the label and gauge would
    // not repaint until it ended. It also delivers clicks, which is why Gerar disables the window
    // first.
    QApplication::processEvents();
}

void TfrmPrincipal::btConfirmaClick() {
    Gerar();
}

void TfrmPrincipal::Gerar() {
    // The load lives as long as the window and CarregarProdutos appends, so without this a second
    // run would list each product twice.
    FxCargaBal_.Produtos().Clear();
    // Saved before the checks, so the choices are kept even when the folder is refused or the
    // answer is No. With no model chosen, checkedId gives -1 and that is what is stored.
    FConfig.WriteInteger(kSecao, QStringLiteral("Modelo"), grupoModelo->checkedId());
    FConfig.WriteString(kSecao, QStringLiteral("Caminho"), edtLocalArquivo->text());
    FConfig.WriteBool(kSecao, QStringLiteral("GerarNutricional"), ckInfNutricional->isChecked());
    Gauge1->setValue(0);
    const QString pasta = edtLocalArquivo->text();
    // Trimmed only for this check; the path is used below exactly as the field holds it.
    if (pasta.trimmed().isEmpty()) {
        edtLocalArquivo->setFocus();
        TMensagemControl::ShowErro(
            kErro + QStringLiteral("Diretório de geração do arquivo não informado!"));
        return;
    }
    if (!QFileInfo(pasta).isDir()) {
        edtLocalArquivo->setFocus();
        TMensagemControl::ShowErro(kErro + QStringLiteral("Diretório informado não existe!"));
        return;
    }
    if (TMensagemControl::ShowCaixa(
            QStringLiteral("Deseja realmente gerar o arquivo de produtos para a Balança?"),
            QStringLiteral("Confirmar."),
            framework::MB_YESNO | framework::MB_ICONQUESTION) != framework::mrYes) {
        return;
    }
    // From here until the end no click may start another run, which would clear the product list
    // while the files are being made from it.
    setEnabled(false);
    try {
        // With no model chosen, Modelo keeps the value it already had, such as that of an earlier
        // run.
        if (grupoModelo->checkedId() >= 0) {
            FxCargaBal_.Modelo = ModeloDoIndice(grupoModelo->checkedId());
        }
        // The whole list is read before the first file is written, so a product that fails its
        // checks leaves the folder as it was.
        FBD.CarregarProdutos(FxCargaBal_, ckInfNutricional->isChecked());
        FxCargaBal_.GerarArquivos(pasta);
        // Enabled again before the message appears; the handler repeats this because a throw skips
        // this line.
        setEnabled(true);
        TMensagemControl::ShowCaixa(
            QStringLiteral("Arquivo gerado com sucesso em \"%1\"").arg(pasta),
            QStringLiteral("Concluído."), framework::MB_ICONINFORMATION);
    } catch (const std::exception& e) {
        setEnabled(true);
        TMensagemControl::ShowErro(kErro + TextoErro(e));
    }
}

}  // namespace tools::scaleload
