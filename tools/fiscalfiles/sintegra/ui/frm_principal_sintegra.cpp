/*
 * Collects a period, a target file and the document groups in a window, passes them to
 * TGeracaoSintegra as one OpcoesSintegra value and reports how the run ended. The first show fills
 * in the proposals; confirming then reads the widgets, validates them and generates within the
 * same call. The progress callbacks pump the event loop, so a cancel click can set FCancelar
 * during the run and the generator can read it through its callback. Findings go to a second
 * dialog, which shows them as plain text and can print them.
 */
#include "tools/fiscalfiles/sintegra/ui/frm_principal_sintegra.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/config_ini.h"
#include "platform/db/query.h"
#include "platform/ui/editor_data.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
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
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

namespace tools::sintegra {

using framework::TMensagemControl;

namespace {

// The order is part of the logic: a month's position is its number minus one, so Março at index 2
// is month 3. Opcoes() adds the one and showEvent() subtracts it.
const char* const kMeses[] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                              "Maio",     "Junho",     "Julho",    "Agosto",
                              "Setembro", "Outubro",   "Novembro", "Dezembro"};

QComboBox* CaixaMeses(QWidget* dono) {
    auto* c = new QComboBox(dono);
    for (const char* mes : kMeses) {
        c->addItem(QString::fromUtf8(mes));
    }
    // Qt shows ten entries by default; twelve lets the whole year appear without scrolling.
    c->setMaxVisibleItems(12);
    return c;
}

// Returns an empty string when the user cancels, which ProcurarArquivo() takes as "keep the
// current path".
QString EscolherPeloDialogo(QWidget* dono, const QString& pasta, const QString& nome) {
    QFileDialog dialogo(dono, QStringLiteral("Criar arquivo"), pasta,
                        QStringLiteral("Arquivos de Texto (*.TXT *.txt)"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // Added only when the typed name has no extension, so "vendas" comes back as "vendas.TXT".
    dialogo.setDefaultSuffix(QStringLiteral("TXT"));
    dialogo.selectFile(nome);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return {};
    }
    return dialogo.selectedFiles().first();
}

}  // namespace

// Both references are kept, so the database and the configuration must outlive the window. No date
// or company data is read here: that waits for the first show, which leaves the caller time to
// replace Hoje, EscolherArquivo or MostrarRelatorio.
TfrmPrincipal::TfrmPrincipal(TBD& bd, framework::TConfigINI& config, QWidget* parent)
    : TfrmBasicaBranco(parent), FBD(bd), FConfig(config) {
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("Morlan - Sintegra 2.0"));
    lbDescTela->setText(QStringLiteral("Geração do Arquivo Sintegra"));
    resize(640, 520);
    Hoje = [] { return QDate::currentDate(); };
    EscolherArquivo = [this](const QString& pasta, const QString& nome) {
        return EscolherPeloDialogo(this, pasta, nome);
    };
    // The report lives on the stack and exec() blocks, so it is destroyed as soon as the user
    // closes it.
    MostrarRelatorio = [this](const QStringList& erros) {
        TfrmSintegraRelErro relatorio(erros, this);
        relatorio.exec();
    };

    auto* corpo = new QVBoxLayout(pnCorpo);
    corpo->setContentsMargins(12, 10, 12, 6);

    auto* gbPeriodo = new QGroupBox(QString::fromUtf8(" Período "), pnCorpo);
    gbPeriodo->setObjectName(QStringLiteral("gbPeriodo"));
    auto* periodo = new QGridLayout(gbPeriodo);
    periodo->addWidget(new QLabel(QString::fromUtf8("Período de geração *"), gbPeriodo), 0, 0, 1,
                       4);
    edtMesInicial = CaixaMeses(gbPeriodo);
    edtMesInicial->setObjectName(QStringLiteral("edtMesInicial"));
    edtMesFinal = CaixaMeses(gbPeriodo);
    edtMesFinal->setObjectName(QStringLiteral("edtMesFinal"));
    edtAno = new QSpinBox(gbPeriodo);
    edtAno->setObjectName(QStringLiteral("edtAno"));
    edtAno->setRange(1990, 2050);
    edtAno->setAlignment(Qt::AlignRight);
    edtAno->setMinimumWidth(80);
    periodo->addWidget(edtMesInicial, 1, 0);
    periodo->addWidget(new QLabel(QStringLiteral("a"), gbPeriodo), 1, 1);
    periodo->addWidget(edtMesFinal, 1, 2);
    periodo->addWidget(edtAno, 1, 3);
    ckbFinalidadeRetificacao = new QCheckBox(
        QString::fromUtf8("Arquivo está sendo gerado com a finalidade de retificar envio de\n"
                          "arquivo feito anteriormente?"),
        gbPeriodo);
    ckbFinalidadeRetificacao->setObjectName(QStringLiteral("ckbFinalidadeRetificacao"));
    // A rectification is the user's choice: the first file of a period is a normal one.
    ckbFinalidadeRetificacao->setChecked(false);
    // Tab passes over this box, so a stray space bar while moving through the fields cannot turn
    // the run into a rectification.
    ckbFinalidadeRetificacao->setFocusPolicy(Qt::ClickFocus);
    periodo->addWidget(ckbFinalidadeRetificacao, 2, 0, 1, 4);
    periodo->addWidget(new QLabel(QString::fromUtf8("Local de geração do arquivo *"), gbPeriodo), 3,
                       0, 1, 4);
    auto* linhaArquivo = new QHBoxLayout;
    edArquivo = new QLineEdit(gbPeriodo);
    edArquivo->setObjectName(QStringLiteral("edArquivo"));
    // The user cannot type a path; it comes from the proposal or from the save dialog.
    edArquivo->setReadOnly(true);
    btProcurar = new QPushButton(QStringLiteral("Procurar..."), gbPeriodo);
    btProcurar->setObjectName(QStringLiteral("btProcurar"));
    // Keeps Enter from pressing this button and opening the file dialog.
    btProcurar->setAutoDefault(false);
    linhaArquivo->addWidget(edArquivo, 1);
    linhaArquivo->addWidget(btProcurar);
    periodo->addLayout(linhaArquivo, 4, 0, 1, 4);
    corpo->addWidget(gbPeriodo);

    auto* gbxTiposRegistros = new QGroupBox(QString::fromUtf8("Opções"), pnCorpo);
    gbxTiposRegistros->setObjectName(QStringLiteral("gbxTiposRegistros"));
    auto* opcoes = new QGridLayout(gbxTiposRegistros);
    ckNotaFiscal = new QCheckBox(QStringLiteral("Notas Fiscais"), gbxTiposRegistros);
    ckNotaFiscal->setObjectName(QStringLiteral("ckNotaFiscal"));
    ckNotaFiscal->setChecked(true);
    ckNFCe = new QCheckBox(QStringLiteral("Nota Fiscal de Consumidor"), gbxTiposRegistros);
    ckNFCe->setObjectName(QStringLiteral("ckNFCe"));
    ckNFCe->setChecked(true);
    ckInventario = new QCheckBox(QString::fromUtf8("Inventário"), gbxTiposRegistros);
    ckInventario->setObjectName(QStringLiteral("ckInventario"));
    edtInventarioData = new platform::ui::TEditorData(gbxTiposRegistros);
    edtInventarioData->setObjectName(QStringLiteral("edtInventarioData"));
    edtInventarioData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtInventarioData->setCalendarPopup(true);
    // Matches the unchecked ckInventario. The toggled signal connected below fires only on a
    // change, so the starting state has to be set by hand.
    edtInventarioData->setEnabled(false);
    opcoes->addWidget(ckNotaFiscal, 0, 0);
    opcoes->addWidget(ckNFCe, 0, 1);
    opcoes->addWidget(ckInventario, 1, 0);
    opcoes->addWidget(edtInventarioData, 1, 1);
    corpo->addWidget(gbxTiposRegistros);
    connect(ckInventario, &QCheckBox::toggled, edtInventarioData, &QWidget::setEnabled);

    auto* gbxProgresso = new QGroupBox(QStringLiteral(" Andamento "), pnCorpo);
    gbxProgresso->setObjectName(QStringLiteral("gbxProgresso"));
    auto* andamento = new QVBoxLayout(gbxProgresso);
    lblGeral = new QLabel(QStringLiteral("..."), gbxProgresso);
    ggGeral = new QProgressBar(gbxProgresso);
    lblItem = new QLabel(QStringLiteral("..."), gbxProgresso);
    ggItem = new QProgressBar(gbxProgresso);
    for (QProgressBar* b : {ggGeral, ggItem}) {
        // A range of 0 to 0 would make Qt draw a busy animation; 0 to 1 with value 0 shows an
        // empty bar.
        b->setRange(0, 1);
        b->setValue(0);
    }
    andamento->addWidget(lblGeral);
    andamento->addWidget(ggGeral);
    andamento->addWidget(lblItem);
    andamento->addWidget(ggItem);
    corpo->addWidget(gbxProgresso);

    lblBancoDados = new QLabel(FConfig.AcessoBanco().StringConexao(), pnCorpo);
    lblBancoDados->setObjectName(QStringLiteral("lblBancoDados"));
    corpo->addWidget(lblBancoDados);
    corpo->addStretch(1);

    connect(btProcurar, &QPushButton::clicked, this, [this] { ProcurarArquivo(); });
}

// Takes a snapshot of the widgets without validating it. The inventory date is filled in even when
// the inventory is unchecked, so readers must look at the inventario flag first.
OpcoesSintegra TfrmPrincipal::Opcoes() const {
    OpcoesSintegra o;
    o.mesInicial = edtMesInicial->currentIndex() + 1;
    o.mesFinal = edtMesFinal->currentIndex() + 1;
    o.ano = edtAno->value();
    o.retificacao = ckbFinalidadeRetificacao->isChecked();
    o.arquivo = edArquivo->text();
    o.notasFiscais = ckNotaFiscal->isChecked();
    o.nfce = ckNFCe->isChecked();
    o.inventario = ckInventario->isChecked();
    o.dataInventario = edtInventarioData->date();
    return o;
}

// Only these two choices are remembered between runs; the inventory and rectification boxes start
// unchecked in each new window.
void TfrmPrincipal::CarregarOpcoes() {
    ckNotaFiscal->setChecked(FConfig.Sintegra().GerarNotaFiscal());
    ckNFCe->setChecked(FConfig.Sintegra().GerarNFCe());
}

void TfrmPrincipal::GravarOpcoes() {
    FConfig.Sintegra().SetGerarNotaFiscal(ckNotaFiscal->isChecked());
    FConfig.Sintegra().SetGerarNFCe(ckNFCe->isChecked());
}

void TfrmPrincipal::showEvent(QShowEvent* evento) {
    TfrmBasicaBranco::showEvent(evento);
    // A window can receive several show events. Without this guard, hiding and showing it again
    // would overwrite what the user has already chosen.
    if (FExibida) {
        return;
    }
    FExibida = true;
    CarregarOpcoes();
    const QDate hoje = Hoje();
    // The proposal is the previous month, with its own year: on 15/01/2024 it is December 2023.
    // addMonths() also shortens the day where needed, so 31 March still lands in February.
    const QDate mesAnterior = hoje.addMonths(-1);
    edtMesInicial->setCurrentIndex(mesAnterior.month() - 1);
    edtMesFinal->setCurrentIndex(mesAnterior.month() - 1);
    edtAno->setValue(mesAnterior.year());
    // The inventory proposal is the last day of the previous calendar year: 31/12/2023 for any day
    // in 2024.
    edtInventarioData->setDate(QDate(hoje.year() - 1, 12, 31));
    // A failed query is reported but does not stop the window from opening; FCnpj stays empty and
    // the path below is proposed without it.
    try {
        platform::db::Query q(FBD.Conexao());
        q.Open(QStringLiteral("select EMP_CNPJCPF from TBEMPRESA where EMP_IDEMPRESA = 1"));
        FCnpj = q.Fields(0).AsString().trimmed();
    } catch (const platform::base::EErro& e) {
        TMensagemControl::ShowErro(e.Mensagem());
    }
    edArquivo->setText(ArquivoSintegraProposto(FConfig.Sintegra().Diretorio(), FCnpj, hoje));
}

void TfrmPrincipal::ProcurarArquivo() {
    const QString pasta = FConfig.Sintegra().Diretorio();
    // The inner quotes make the underscore literal text in the date format: on 10 March 2024 the
    // name is FCnpj followed by "_20240310".
    const QString nome = FCnpj + Hoje().toString(QStringLiteral("'_'yyyyMMdd"));
    const QString escolhido = EscolherArquivo(pasta, nome);
    if (escolhido.isEmpty()) {
        return;
    }
    edArquivo->setText(escolhido);
    // The folder is stored with native separators and a trailing one, as soon as a file is chosen,
    // even if no run follows. The next search starts there.
    FConfig.Sintegra().SetDiretorio(QDir::toNativeSeparators(QFileInfo(escolhido).absolutePath()) +
                                    QDir::separator());
}

// Shared by both bars. QProgressBar ignores a value beyond its maximum, so the position is capped:
// 12 of 10 shows as 10. A total of 0 becomes 1, which avoids the busy animation.
void TfrmPrincipal::Progresso(QLabel* rotulo, QProgressBar* barra, const QString& texto, int total,
                              int posicao) {
    rotulo->setText(texto);
    barra->setMaximum(std::max(total, 1));
    barra->setValue(std::min(posicao, std::max(total, 1)));
    // The generation runs in the UI thread, so this call is what repaints the bars and delivers
    // the cancel click. Other event handlers can therefore run in the middle of Gerar().
    QApplication::processEvents();
}

void TfrmPrincipal::btConfirmaClick() {
    // Cleared first, or a cancel from an earlier attempt would end this run as well.
    FCancelar = false;
    lblGeral->setText(QStringLiteral("..."));
    lblItem->setText(QStringLiteral("..."));
    ggGeral->setValue(0);
    ggItem->setValue(0);

    // The same snapshot is validated and generated, so what was checked is what gets written.
    const OpcoesSintegra opcoes = Opcoes();
    const RecusaSintegra recusa = ValidarOpcoesSintegra(opcoes);
    if (!recusa.mensagem.isEmpty()) {
        // Focus moves before the message appears, so the user returns to the field to correct.
        // Refusals without a case of their own go to the year.
        switch (recusa.campo) {
            case CampoSintegra::Arquivo:
                edArquivo->setFocus();
                break;
            case CampoSintegra::MesInicial:
                edtMesInicial->setFocus();
                break;
            case CampoSintegra::DataInventario:
                edtInventarioData->setFocus();
                break;
            default:
                edtAno->setFocus();
                break;
        }
        TMensagemControl::ShowErro(recusa.mensagem);
        return;
    }

    // Must come before Gerar(): the progress callbacks process events, and an enabled button could
    // start a second run inside the first.
    btConfirma->setEnabled(false);
    pnCorpo->setEnabled(false);
    FListaErros.clear();
    try {
        TGeracaoSintegra geracao(FBD);
        // The callbacks capture this window, which is sound because geracao is local and ends
        // before the method returns.
        geracao.SetCancelado([this] { return FCancelar; });
        geracao.SetProgressoGeral([this](const QString& m, int total, int posicao) {
            Progresso(lblGeral, ggGeral, QStringLiteral("Selecionando %1").arg(m), total, posicao);
        });
        geracao.SetProgressoItem([this](const QString& m, int total, int posicao) {
            Progresso(lblItem, ggItem, QStringLiteral("Selecionando %1").arg(m), total, posicao);
        });
        // The writing phase reuses the item bar, but its text arrives complete and gets no
        // "Selecionando" prefix.
        geracao.SetProgressoArquivo([this](const QString& m, int total, int posicao) {
            Progresso(lblItem, ggItem, m, total, posicao);
        });
        geracao.SetAntesDoArquivo([this] {
            lblGeral->setText(QStringLiteral("Registros selecionados"));
            lblItem->setText(QStringLiteral("..."));
            ggItem->setValue(0);
        });
        const bool gravado = geracao.Gerar(opcoes);
        // Copied because geracao is destroyed at the end of the block. If Gerar() throws, the list
        // stays empty from the clear() above.
        FListaErros = geracao.Erros();
        if (gravado) {
            // The choices are stored only once a file has been written; a cancelled or failed run
            // leaves the configuration's two flags alone.
            GravarOpcoes();
            if (FListaErros.isEmpty()) {
                TMensagemControl::ShowInformacao(
                    QStringLiteral("Sintegra"),
                    QStringLiteral("Arquivo \"%1\" gerado com exito").arg(edArquivo->text()));
            } else {
                MostrarRelatorio(FListaErros);
            }
        }
    } catch (const ECancelamentoSintegra&) {
        // Cancelling is the user's own act, so no message is shown. The panel is enabled before
        // setFocus() because a disabled widget cannot take the focus.
        btConfirma->setEnabled(true);
        pnCorpo->setEnabled(true);
        edArquivo->setFocus();
    } catch (const platform::base::EErro& e) {
        btConfirma->setEnabled(true);
        pnCorpo->setEnabled(true);
        edArquivo->setFocus();
        TMensagemControl::ShowErro(QStringLiteral("Ocorreu o seguinte erro: \n") + e.Mensagem());
    }
}

void TfrmPrincipal::btCancelaClick() {
    // Set before the base handler runs, so the generator's cancel callback already answers true
    // whatever that handler does.
    FCancelar = true;
    TfrmBasicaBranco::btCancelaClick();
}

// The moment is a parameter that defaults to the current time, so a caller can fix the date
// printed in the heading.
TfrmSintegraRelErro::TfrmSintegraRelErro(const QStringList& erros, QWidget* parent,
                                         const QDateTime& agora)
    : TfrmBasicaBranco(parent) {
    setObjectName(QStringLiteral("frmSintegraRelErro"));
    lbDescTela->setText(QString::fromUtf8("Relatórios de Erros"));
    // The body keeps 450 pixels, as the heights of the top and bottom panels are added to it.
    setFixedSize(700, 450 + pnTop->height() + pnBotton->height());
    auto* corpo = new QVBoxLayout(pnCorpo);
    corpo->setContentsMargins(0, 0, 0, 0);
    memRelatorio = new QTextEdit(pnCorpo);
    memRelatorio->setObjectName(QStringLiteral("memRelatorio"));
    memRelatorio->setReadOnly(true);
    // Each finding stays on its own line however long it is; the horizontal bar reaches the rest.
    memRelatorio->setLineWrapMode(QTextEdit::NoWrap);
    memRelatorio->setFont(QFont(QStringLiteral("Courier New"), 8));
    memRelatorio->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memRelatorio->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    corpo->addWidget(memRelatorio);
    // The 48 equals signs match the 48 characters of the title, underlining it exactly in the
    // fixed-pitch font.
    QStringList linhas{
        QStringLiteral("Relatório de Erros - Geração do arquivo sintegra"), QString(48, QChar('=')),
        QStringLiteral("Data : ") + agora.toString(QStringLiteral("dd/MM/yyyy - hh:mm:ss")),
        QString()};
    linhas << erros;
    // Set as plain text, so characters such as "<" or "&" in a finding appear as they are and are
    // not read as markup.
    memRelatorio->setPlainText(linhas.join(QChar('\n')));

    btImprimir = new QPushButton(QStringLiteral("Imprimir"), pnBotton);
    btImprimir->setObjectName(QStringLiteral("btImprimir"));
    btImprimir->setAutoDefault(false);
    btImprimir->setFixedSize(110, 32);
    // Position 0 puts the button before those already in the row. If the panel had another kind of
    // layout, the cast would give null and this step would be skipped.
    if (auto* barra = qobject_cast<QHBoxLayout*>(pnBotton->layout())) {
        barra->insertWidget(0, btImprimir);
        barra->setContentsMargins(10, 5, 10, 5);
    }
    // The report has nothing to confirm, so the base class's cancel button is relabelled to serve
    // as the close button.
    btConfirma->hide();
    btCancela->setText(QStringLiteral("&Fechar"));
    connect(btImprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
}

// The dialog writes the user's choices into impressora, so printing has to follow its acceptance;
// cancelling prints nothing and leaves the report open.
void TfrmSintegraRelErro::Imprimir() {
    QPrinter impressora;
    impressora.setDocName(QString::fromUtf8("Relatório de Erros - Geração Sintegra"));
    QPrintDialog dialogo(&impressora, this);
    if (dialogo.exec() != QDialog::Accepted) {
        return;
    }
    memRelatorio->print(&impressora);
}

}  // namespace tools::sintegra
