/*
 * Two windows for exporting fiscal movement to a text file: one collects the period, target path
 * and options and runs the export, the other shows a list of validation errors and can print it.
 * Confirming checks the parameters, asks before replacing an existing file and then generates on
 * the same thread. The generator reports back through callbacks that move the progress bars and
 * pump the event loop, which is how a click on "Fechar" gets in during a run. FExecutando and
 * FCancelar carry that state: the click only sets a flag, the next callback throws, and the window
 * closes after the exception has unwound.
 */
#include "tools/fiscalfiles/fiscalexport/ui/frm_principal_integracao.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/ui/editor_data.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace tools::fiscalexport {

using framework::TMensagemControl;

namespace {

// Returns an empty string when the user cancels, which the caller takes as "keep the current
// path".
QString EscolherPeloDialogo(QWidget* dono, const QString& nome) {
    QFileDialog dialogo(dono, QString::fromUtf8("Salvar arquivo integração fiscal"), QString(),
                        QStringLiteral("Arquivos texto (*.txt)"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // Added only when the typed name has no suffix: "movimento" comes back as "movimento.TXT".
    dialogo.setDefaultSuffix(QStringLiteral("TXT"));
    // The window asks about an existing file itself.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    dialogo.selectFile(nome);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return {};
    }
    return dialogo.selectedFiles().first();
}

// An EErro carries its text as a QString, so it is tried first; other exceptions have only what(),
// whose bytes are read as UTF-8.
QString TextoErro(const std::exception& e) {
    if (const auto* erro = dynamic_cast<const platform::base::EErro*>(&e)) {
        return erro->Mensagem();
    }
    return QString::fromUtf8(e.what());
}

}  // namespace

TfrmPrincipal::TfrmPrincipal(TBD& bd, QWidget* parent) : TfrmBasicaBranco(parent), FBD(bd) {
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QString::fromUtf8("Integração Fiscal"));
    lbDescTela->setText(QString::fromUtf8("Geração de arquivo de Movimentação Fiscal"));
    btConfirma->setText(QStringLiteral("Confirmar [F12]"));
    btCancela->setText(QStringLiteral("Fechar"));
    // The clock, the file chooser and the error window are held as callables, so each can be
    // swapped without touching the handlers that call them.
    Hoje = [] { return QDate::currentDate(); };
    EscolherArquivo = [this](const QString& nome) { return EscolherPeloDialogo(this, nome); };
    MostrarValidacao = [this](const QStringList& erros) {
        TfrmValidacaoErro validacao(erros, this);
        validacao.exec();
    };

    auto* corpo = new QVBoxLayout(pnCorpo);
    corpo->setContentsMargins(12, 10, 12, 6);
    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(QString::fromUtf8("Período *"), pnCorpo), 0, 0, 1, 3);
    edtDataInicial = new platform::ui::TEditorData(pnCorpo);
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    edtDataFinal = new platform::ui::TEditorData(pnCorpo);
    edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    grade->addWidget(edtDataInicial, 1, 0);
    grade->addWidget(new QLabel(QString::fromUtf8("até"), pnCorpo), 1, 1);
    grade->addWidget(edtDataFinal, 1, 2);
    // Column 3 holds no date widget and takes the spare width, so the two date editors stay
    // together on the left.
    grade->setColumnStretch(3, 1);
    grade->addWidget(new QLabel(QStringLiteral("Local onde deseja salvar o arquivo *"), pnCorpo), 2,
                     0, 1, 4);
    auto* linhaArquivo = new QHBoxLayout;
    edtArquivo = new QLineEdit(pnCorpo);
    edtArquivo->setObjectName(QStringLiteral("edtArquivo"));
    // The path cannot be typed; it changes through the chooser opened by btProcurar.
    edtArquivo->setReadOnly(true);
    edtArquivo->setMinimumWidth(420);
    btProcurar = new QPushButton(QStringLiteral("Procurar..."), pnCorpo);
    btProcurar->setObjectName(QStringLiteral("btProcurar"));
    // In a dialog an auto-default button can be pressed by Enter; without this, Enter could open
    // the file chooser.
    btProcurar->setAutoDefault(false);
    linhaArquivo->addWidget(edtArquivo, 1);
    linhaArquivo->addWidget(btProcurar);
    grade->addLayout(linhaArquivo, 3, 0, 1, 4);
    corpo->addLayout(grade);

    ckDebug = new QCheckBox(QString::fromUtf8("Incluir separadores no arquivo (não utilizar na "
                                              "geração final do arquivo)"),
                            pnCorpo);
    ckDebug->setObjectName(QStringLiteral("ckDebug"));
    corpo->addWidget(ckDebug);

    auto* gbOpcoes = new QGroupBox(QString::fromUtf8(" Opções de geração"), pnCorpo);
    gbOpcoes->setObjectName(QStringLiteral("gbOpcoes"));
    auto* opcoes = new QHBoxLayout(gbOpcoes);
    ckEntradas = new QCheckBox(QStringLiteral("Entradas"), gbOpcoes);
    ckEntradas->setObjectName(QStringLiteral("ckEntradas"));
    ckSaidas = new QCheckBox(QString::fromUtf8("Saídas"), gbOpcoes);
    ckSaidas->setObjectName(QStringLiteral("ckSaidas"));
    ckECF = new QCheckBox(QStringLiteral("ECF"), gbOpcoes);
    ckECF->setObjectName(QStringLiteral("ckECF"));
    ckCTE = new QCheckBox(QStringLiteral("CTE"), gbOpcoes);
    ckCTE->setObjectName(QStringLiteral("ckCTE"));
    for (QCheckBox* c : {ckEntradas, ckSaidas, ckECF, ckCTE}) {
        c->setChecked(true);
        opcoes->addWidget(c);
    }
    opcoes->addStretch(1);
    corpo->addWidget(gbOpcoes);

    pgbGeral = new QProgressBar(pnCorpo);
    pgbGeral->setObjectName(QStringLiteral("pgbGeral"));
    pgbGeral->setRange(0, 7);
    pgbGeral->setValue(0);
    pgbItem = new QProgressBar(pnCorpo);
    pgbItem->setObjectName(QStringLiteral("pgbItem"));
    // The maximum must not be 0: Qt shows a range of 0 to 0 as a busy indicator instead of an
    // empty bar.
    pgbItem->setRange(0, 1);
    pgbItem->setValue(0);
    corpo->addWidget(pgbGeral);
    corpo->addWidget(pgbItem);
    corpo->addStretch(1);

    // Each call places its second widget right after its first, so the chain has to be built in
    // this sequence.
    setTabOrder(edtDataInicial, edtDataFinal);
    setTabOrder(edtDataFinal, btProcurar);
    setTabOrder(btProcurar, ckDebug);
    setTabOrder(ckDebug, ckEntradas);
    setTabOrder(ckEntradas, ckSaidas);
    setTabOrder(ckSaidas, ckECF);
    setTabOrder(ckECF, ckCTE);

    // The period of the current month.
    const QDate hoje = QDate::currentDate();
    edtDataInicial->DefinirData(QDate(hoje.year(), hoje.month(), 1));
    // The last day comes from the month itself, so February of a leap year gives 1 to 29.
    edtDataFinal->DefinirData(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    edtArquivo->clear();

    connect(btProcurar, &QPushButton::clicked, this, [this] { edtArquivoPropertiesButtonClick(); });
    // Done last, because the size hint depends on the finished layout. The width is at least 620
    // and the height follows the hint: a hint of 500 x 300 gives 620 x 300.
    setFixedSize(sizeHint().expandedTo(QSize(620, 0)));
}

// Takes a copy of the fields for both validation and generation. ckDebug is not part of it; Gerar
// reads that box separately.
TParametrosIntegracao TfrmPrincipal::Parametros() const {
    TParametrosIntegracao p;
    p.DataInicial = edtDataInicial->Data();
    p.DataFinal = edtDataFinal->Data();
    p.Arquivo = edtArquivo->text();
    p.Entradas = ckEntradas->isChecked();
    p.Saidas = ckSaidas->isChecked();
    p.ECF = ckECF->isChecked();
    p.CTe = ckCTE->isChecked();
    return p;
}

void TfrmPrincipal::edtArquivoPropertiesButtonClick() {
    const QString escolhido = EscolherArquivo(NomeArquivoIntegracaoPadrao(Hoje()));
    if (!escolhido.isEmpty()) {
        edtArquivo->setText(escolhido);
    }
}

// btCancela is deliberately not in the list: it must stay clickable during a run, or the run could
// not be stopped.
void TfrmPrincipal::HabilitarControles(bool habilitar) {
    for (QWidget* w : std::initializer_list<QWidget*>{edtDataInicial, edtDataFinal, edtArquivo,
                                                      btProcurar, btConfirma}) {
        w->setEnabled(habilitar);
    }
}

void TfrmPrincipal::btConfirmaClick() {
    // Gerar pumps events, so a second confirmation can arrive while the first is still on the
    // stack; it is dropped here.
    if (FExecutando) {
        return;
    }
    const TParametrosIntegracao p = Parametros();
    const TRecusaIntegracao recusa = ValidarParametros(p);
    if (!recusa.Mensagem.isEmpty()) {
        switch (recusa.Campo) {
            case TControleParametro::DataInicial:
                // Focus moves before the message is shown, so the user is on the refused field
                // once the message closes.
                edtDataInicial->setFocus();
                break;
            case TControleParametro::DataFinal:
                edtDataFinal->setFocus();
                break;
            case TControleParametro::Arquivo:
                edtArquivo->setFocus();
                break;
            default:
                ckEntradas->setFocus();
                break;
        }
        TMensagemControl::ShowErro(recusa.Mensagem);
        return;
    }
    FListaErros.clear();
    const QFileInfo arquivo(p.Arquivo);
    if (arquivo.exists()) {
        // The older file is replaced only once the new one is complete.
        const auto resposta = TMensagemControl::ShowCaixa(
            QString::fromUtf8("Já existe uma arquivo com o mesmo nome \"%1\", deseja substituí-lo?")
                .arg(arquivo.fileName()),
            QStringLiteral("Arquivo."), framework::MB_PERGUNTA_NAO_PADRAO);
        // Any answer other than an explicit yes keeps the existing file and returns to the form.
        if (resposta != framework::mrYes) {
            edtArquivo->setFocus();
            return;
        }
    }
    Gerar();
}

void TfrmPrincipal::Gerar() {
    const TParametrosIntegracao p = Parametros();
    // Both flags must be set before the first processEvents below, since that call may already
    // deliver a click. Clearing FCancelar later would lose a request to stop.
    FExecutando = true;
    FCancelar = false;
    HabilitarControles(false);
    QApplication::processEvents();
    pgbGeral->setRange(0, 7);
    pgbGeral->setValue(0);
    pgbItem->setRange(0, 1);
    pgbItem->setValue(0);

    TOpcoesIntegracao opcoes;
    opcoes.Inicio = p.DataInicial;
    opcoes.Fim = p.DataFinal;
    opcoes.Separadores = ckDebug->isChecked();
    // The option boxes are read as the run begins; they stay free during it.
    opcoes.ECF = p.ECF;
    opcoes.Entradas = p.Entradas;
    opcoes.Saidas = p.Saidas;
    opcoes.CTe = p.CTe;

    TArquivoIntegracaoContabil arquivo(FBD.Origens());
    arquivo.AoProgredir = [this](int posicao, int total) {
        // A total of 0 is raised to 1 to avoid the busy display, and the position is capped
        // because QProgressBar ignores values outside its range. With total 0 and position 3, the
        // bar runs 0 to 1 and shows 1.
        pgbItem->setRange(0, std::max(total, 1));
        pgbItem->setValue(std::min(posicao, std::max(total, 1)));
        QApplication::processEvents();
        // Runs before the cancel test, so a stop requested inside this hook takes effect on the
        // same row.
        if (AoProcessarLinha) {
            AoProcessarLinha();
        }
        if (FCancelar) {
            // Thrown from inside the generator's callback, so the stop passes through
            // GerarArquivoIntegracao to the handler in this method.
            throw ECancelamentoIntegracao();
        }
    };
    arquivo.AoConcluirEtapa = [this](int posicao) {
        pgbGeral->setValue(posicao);
        QApplication::processEvents();
        // Tested here as well, so a stop requested between row reports is noticed when a stage
        // ends.
        if (FCancelar) {
            throw ECancelamentoIntegracao();
        }
    };

    bool gravado = false;
    try {
        GerarArquivoIntegracao(FBD, arquivo, opcoes, p.Arquivo);
        // Reached only if generation did not throw; after an exception gravado stays false.
        gravado = arquivo.FErros == 0;
    } catch (const ECancelamentoIntegracao&) {
        // Stopped by "Fechar": no file, no message.
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(QStringLiteral("Ocorreu o seguinte erro: \r") + TextoErro(e) +
                                   QStringLiteral("\r\r") +
                                   QString::fromUtf8("Informe ao suporte técnico."));
    }
    // Cleared before any closing below, so that the window is idle again and its controls usable
    // if it stays open.
    FExecutando = false;
    HabilitarControles(true);
    // Tested before the result: if the click arrived too late to interrupt the run, the window
    // still closes, without a success message.
    if (FCancelar) {
        TfrmBasicaBranco::btCancelaClick();
        return;
    }
    if (!gravado) {
        return;
    }
    if (FListaErros.isEmpty()) {
        TMensagemControl::ShowCaixa(
            QStringLiteral("Arquivo \"%1\" gerado com sucesso!").arg(p.Arquivo),
            QString::fromUtf8("Geração."), framework::MB_ICONINFORMATION);
        TfrmBasicaBranco::btCancelaClick();
    } else {
        MostrarValidacao(FListaErros);
    }
}

// While idle this closes through the base class. During a run it must not, because Gerar is still
// on the stack and using these widgets.
void TfrmPrincipal::btCancelaClick() {
    if (FExecutando) {
        // The run stops at its next row; the window closes once it has unwound.
        FCancelar = true;
        return;
    }
    TfrmBasicaBranco::btCancelaClick();
}

// Shows the errors as read-only text, one per line, under a wrapped red notice; the text area
// takes the remaining height.
TfrmValidacaoErro::TfrmValidacaoErro(const QStringList& erros, QWidget* parent)
    : TfrmBasicaBranco(parent), FListaErros(erros) {
    setObjectName(QStringLiteral("frmValidacaoErro"));
    lbDescTela->setText(QString::fromUtf8("Validação de Registros"));
    btConfirma->setText(QStringLiteral("Imprimir [F12]"));
    AjustarBotoesAoTexto();
    btCancela->setText(QStringLiteral("Fechar"));
    auto* corpo = new QVBoxLayout(pnCorpo);
    corpo->setContentsMargins(8, 8, 8, 8);
    lblAviso = new QLabel(
        QString::fromUtf8("Ocorreram erros de validação na geração do arquivo, verifique o "
                          "relatório de pendências abaixo para maiores esclarecimentos. O arquivo "
                          "não poderã ser gerado até que os erros encontrados seja corrigidos."),
        pnCorpo);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setWordWrap(true);
    lblAviso->setAlignment(Qt::AlignCenter);
    lblAviso->setStyleSheet(QStringLiteral("color: red;"));
    corpo->addWidget(lblAviso);
    memDisplay = new QTextEdit(pnCorpo);
    memDisplay->setObjectName(QStringLiteral("memDisplay"));
    memDisplay->setReadOnly(true);
    memDisplay->setPlainText(FListaErros.join(QLatin1Char('\n')));
    corpo->addWidget(memDisplay, 1);
    resize(640, 460);
}

// Here the confirm button prints instead of accepting, and the window stays open whether or not
// the user goes ahead.
void TfrmValidacaoErro::btConfirmaClick() {
    QPrinter impressora;
    impressora.setDocName(QString::fromUtf8("Validação de Arquivo."));
    // The dialog writes the user's choices into impressora, so the same object must be passed to
    // print, and it is declared first to outlive the dialog.
    QPrintDialog dialogo(&impressora, this);
    if (dialogo.exec() == QDialog::Accepted) {
        memDisplay->document()->print(&impressora);
    }
}

}  // namespace tools::fiscalexport
