/*
 * Supplies the widgets, proposed file name, progress display and cancelling that the SPED
 * generation windows share. A derived window builds its layout with the Cria methods, then runs
 * its generation with the progress reports arriving at Progresso. That method pumps the event
 * loop, so a click on cancel or close can set FCancelar in the middle of a run, and the next check
 * leaves the run through Cancela. FExecutando is only read here and decides whether cancel and
 * close act at once or wait for the run.
 */
#include "tools/sped/geracao/ui/frm_geracao_sped.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/base/erro.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tools::sped {

using framework::TMensagemControl;

namespace {

const QString kTitulo = QStringLiteral("Geração SPED Pis/Cofins");

}  // namespace

// The length comes from n alone, with no terminator looked for, so n must not exceed the number of
// pointers in itens.
QStringList ListaFixa(const char* const* itens, std::size_t n) {
    QStringList r;
    for (std::size_t i = 0; i < n; ++i) {
        r << QString::fromUtf8(itens[i]);
    }
    return r;
}

QComboBox* CaixaLista(QWidget* dono, const char* nome, const QStringList& itens, int visiveis,
                      int largura) {
    auto* c = new QComboBox(dono);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    c->setMaxVisibleItems(visiveis);
    // With this policy the width follows setMinimumContentsLength, so one long entry does not
    // stretch the window.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(largura);
    return c;
}

QCheckBox* CaixaMarcar(QWidget* dono, const char* nome, const QString& texto) {
    auto* c = new QCheckBox(texto, dono);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QString EscolherArquivoTexto(QWidget* dono, const QString& nome, QFileDialog::Option opcao,
                             bool ligada) {
    QFileDialog dialogo(dono, QStringLiteral("Criar arquivo"), QString(),
                        QStringLiteral("Arquivos de Texto (*.TXT *.txt)"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(QStringLiteral("TXT"));
    dialogo.setOption(opcao, ligada);
    dialogo.selectFile(nome);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return {};
    }
    return dialogo.selectedFiles().first();
}

// Punctuation is dropped from the CNPJ, which leaves the name usable as a file name. With prefix
// "X", "12.ABC.345/01DE-35" and January to March 2024 the result is
// "X12ABC34501DE35_202401_202403"; the extension is left to the dialog's default suffix.
QString ArquivoSpedProposto(const QString& prefixo, const QString& cnpjEmpresa, const QDate& inicio,
                            const QDate& fim) {
    QString documento;
    for (const QChar c : cnpjEmpresa) {
        if (c.isDigit() || (c >= QChar('A') && c <= QChar('Z')) ||
            (c >= QChar('a') && c <= QChar('z'))) {
            documento.append(c);
        }
    }
    return prefixo + documento + inicio.toString(QStringLiteral("'_'yyyyMM")) +
           fim.toString(QStringLiteral("'_'yyyyMM"));
}

// EscolherArquivo stays empty here, so a derived window has to assign it before calling it; Hoje
// can be replaced to fix the date.
TfrmGeracaoSped::TfrmGeracaoSped(QWidget* parent) : TfrmBasicaBranco(parent) {
    Hoje = [] { return QDate::currentDate(); };
}

TfrmGeracaoSped::~TfrmGeracaoSped() = default;

QHBoxLayout* TfrmGeracaoSped::CriaLinhaArquivo(QWidget* dono) {
    auto* linha = new QHBoxLayout;
    edArquivo = new QLineEdit(dono);
    edArquivo->setObjectName(QStringLiteral("edArquivo"));
    edArquivo->setReadOnly(true);
    btProcurar = new QPushButton(QStringLiteral("Procurar..."), dono);
    btProcurar->setObjectName(QStringLiteral("btProcurar"));
    // Without this, Enter pressed in a dialog could trigger the button and open the file dialog.
    btProcurar->setAutoDefault(false);
    linha->addWidget(edArquivo, 1);
    linha->addWidget(btProcurar);
    return linha;
}

QGroupBox* TfrmGeracaoSped::CriaAndamento(QWidget* dono, const QString& titulo) {
    auto* grupo = new QGroupBox(titulo, dono);
    auto* andamento = new QVBoxLayout(grupo);
    lblGeral = new QLabel(QStringLiteral("..."), grupo);
    lblGeral->setObjectName(QStringLiteral("lblGeral"));
    ggGeral = new QProgressBar(grupo);
    ggGeral->setObjectName(QStringLiteral("ggGeral"));
    lblItem = new QLabel(QStringLiteral("..."), grupo);
    lblItem->setObjectName(QStringLiteral("lblItem"));
    ggItem = new QProgressBar(grupo);
    ggItem->setObjectName(QStringLiteral("ggItem"));
    for (QProgressBar* b : {ggGeral, ggItem}) {
        // A range of 0 to 0 would make Qt show a busy indicator, so an idle bar gets a range of 0
        // to 1 at value 0.
        b->setRange(0, 1);
        b->setValue(0);
    }
    andamento->addWidget(lblGeral);
    andamento->addWidget(ggGeral);
    andamento->addWidget(lblItem);
    andamento->addWidget(ggItem);
    return grupo;
}

void TfrmGeracaoSped::Ocioso() {
    lblGeral->setText(QStringLiteral("..."));
    lblItem->setText(QStringLiteral("..."));
    ggGeral->setValue(0);
    ggItem->setValue(0);
}

void TfrmGeracaoSped::Progresso(QLabel* rotulo, QProgressBar* barra, const QString& texto,
                                int maximo, int posicao) {
    if (FCancelar) {
        Cancela();
    }
    rotulo->setText(texto);
    // The maximum goes first because QProgressBar ignores a value outside its current range. A
    // position of 12 with maximo 10 is shown as 10, and a maximo of 0 or less gives the busy
    // indicator.
    barra->setMaximum(std::max(maximo, 0));
    barra->setValue(maximo > 0 ? std::min(posicao, maximo) : 0);
    QApplication::processEvents();
    // The events just processed may have set the flag, and checking again here stops the run
    // before it does another step of work.
    if (FCancelar) {
        Cancela();
    }
}

void TfrmGeracaoSped::MostraFalha(const std::exception& e) {
    // EErro carries its text as Mensagem; other exceptions only offer what(), read in the local
    // 8-bit encoding.
    const auto* erro = dynamic_cast<const platform::base::EErro*>(&e);
    TMensagemControl::ShowErro(QStringLiteral("Ocorreu o seguinte erro: \n") +
                               (erro ? erro->Mensagem() : QString::fromLocal8Bit(e.what())));
}

void TfrmGeracaoSped::MostraGerado(const QStringList& erros) {
    // The component's checks: the file is written, the validator may refuse it.
    if (!erros.isEmpty()) {
        TMensagemControl::ShowAviso(
            kTitulo, QString::fromUtf8("O arquivo foi gerado com as seguintes inconsistências:\n") +
                         erros.join(QChar('\n')));
    }
    TMensagemControl::ShowInformacao(
        kTitulo, QStringLiteral("Arquivo \"%1\" gerado com exito").arg(edArquivo->text()));
}

// During a run the generation is still on the call stack and reports to this window's labels and
// bars, so the close is refused and only the cancel is requested.
void TfrmGeracaoSped::closeEvent(QCloseEvent* evento) {
    if (FExecutando) {
        // The window closes once the run has unwound.
        FCancelar = true;
        evento->ignore();
        return;
    }
    AntesDeFechar();
    TfrmBasicaBranco::closeEvent(evento);
}

void TfrmGeracaoSped::btCancelaClick() {
    // Set before the test so that a run in progress sees it at its next check. A window that
    // starts another run has to clear it first, or Progresso raises the cancel at once.
    FCancelar = true;
    if (FExecutando) {
        return;
    }
    AntesDeFechar();
    TfrmBasicaBranco::btCancelaClick();
}

}  // namespace tools::sped
