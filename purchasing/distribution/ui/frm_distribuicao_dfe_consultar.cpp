/*
 * Runs the distribution query from a form: the stored NSU fills the number field, and the query
 * starts from whatever that field then shows. ConsultarDocumentos checks the number and the time
 * since the last complete query, then hands ConsultarDistribuicaoPorNSU three callbacks: one
 * downloads a page, one stores it, and one moves the screen forward. An exception passes on to the
 * caller once the session is released and the buttons work again.
 */
#include "purchasing/distribution/ui/frm_distribuicao_dfe_consultar.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/progresso_fiscal.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "purchasing/distribution/core/servico_distribuicao_dfe.h"
#include "purchasing/distribution/core/sessao_nfe_dfe.h"
#include "purchasing/distribution/store/distribuicao_dfe_store.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <limits>

namespace purchasing {

namespace m = mensagens_distribuicao;
using framework::TMensagemControl;

// Builds the widgets without reading the database; the number stays at 0 until Carregar is called.
TfrmDistribuicaoDFeConsultar::TfrmDistribuicaoDFeConsultar(QWidget* parent,
                                                           const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmDistribuicaoDFeConsultar"));
    const QString titulo = QStringLiteral("Consultar notas fiscais emitidas contra o CNPJ");
    setWindowTitle(titulo);
    DefinirTitulo(titulo, false);
    auto* g = new QGridLayout(tbsDados);
    auto* lb = new QLabel(QString::fromUtf8("Último NSU"), tbsDados);
    edtUltimoNSU = new QSpinBox(tbsDados);
    edtUltimoNSU->setObjectName(QStringLiteral("edtUltimoNSU"));
    edtUltimoNSU->setRange(0, std::numeric_limits<int>::max());
    edtUltimoNSU->setMinimumWidth(160);
    lb->setBuddy(edtUltimoNSU);
    lblTotalDocumentos = new QLabel(tbsDados);
    lblTotalDocumentos->setObjectName(QStringLiteral("lblTotalDocumentos"));
    g->addWidget(lb, 0, 0);
    g->addWidget(edtUltimoNSU, 1, 0);
    g->addWidget(lblTotalDocumentos, 1, 1);
    lblRecusados = new QLabel(tbsDados);
    lblRecusados->setObjectName(QStringLiteral("lblRecusados"));
    lblRecusados->setWordWrap(true);
    lblRecusados->setTextInteractionFlags(Qt::TextSelectableByMouse);
    g->addWidget(lblRecusados, 2, 0, 1, 3);
    g->setColumnStretch(2, 1);
    g->setRowStretch(3, 1);
    btConfirma->setText(QStringLiteral("Consultar"));
    btConfirma->setToolTip(QStringLiteral("Consultar documentos (F12)"));
}

void TfrmDistribuicaoDFeConsultar::Carregar() {
    const qint64 nsu = LerControleDistribuicao(FDefinicao).UltimoNSU;
    // The stored NSU has 64 bits and the field holds an int, so it is clamped before the cast:
    // 3000000000 shows as 2147483647 instead of wrapping to a negative number.
    edtUltimoNSU->setValue(int(std::clamp<qint64>(nsu, 0, std::numeric_limits<int>::max())));
}

bool TfrmDistribuicaoDFeConsultar::ConsultarDocumentos() {
    bool ok = false;
    // Reads the text shown, so an emptied field gives ok = false and the warning instead of a
    // number.
    const int nsu = edtUltimoNSU->cleanText().trimmed().toInt(&ok);
    if (!ok || nsu < 0) {
        TMensagemControl::ShowAviso(m::kTituloDistribuicao, m::kNSUInicialInvalido);
        return false;
    }
    const QDateTime ultima = LerControleDistribuicao(FDefinicao).UltimaCompleta;
    if (ultima.isValid()) {
        // The absolute value also counts a last query dated ahead of the clock. Division drops the
        // seconds: 3599 s gives 59 and asks to wait 1 minute, 3600 s gives 60 and asks nothing.
        const qint64 minutos = std::abs(ultima.secsTo(AgoraDistribuicao())) / 60;
        if (minutos < 60 &&
            TMensagemControl::ShowConfirmacao(
                m::kPerguntaIntervalo.arg(ultima.toString(QStringLiteral("dd/MM/yyyy hh:mm")))
                    .arg(60 - minutos),
                framework::MB_DEFBUTTON2) != framework::mrYes)
            return false;
    }
    // Both calls come before the buttons are disabled, so an exception here leaves the form
    // usable.
    const TEmpresaDistribuicaoDFe empresa = LerEmpresaDistribuicao(FDefinicao);
    std::unique_ptr<ISessaoNFeDFe> sessao = CriarSessaoNFeDFe();
    btConfirma->setEnabled(false);
    btCancela->setEnabled(false);
    lblTotalDocumentos->setText(QStringLiteral("Total de Documentos: 0"));
    FRecusados.clear();
    lblRecusados->clear();
    // Shared by the normal end and the catch block, so the session, the message and the buttons
    // are restored either way.
    const auto limpar = [&] {
        sessao.reset();
        ExibirMensagem(QString());
        btConfirma->setEnabled(true);
        btCancela->setEnabled(true);
    };
    try {
        framework::TAoProgressoFiscal progresso;
        framework::ExecutarComProgressoFiscal(progresso, [&] {
            sessao->DefinirProgresso(progresso);
            ConsultarDistribuicaoPorNSU(
                nsu,
                [&](int n, TPaginaDistribuicaoDFe& p) {
                    BaixarPaginaPorUltimoNSU(sessao->NFe(), empresa.UF, empresa.CNPJ, p, n);
                    // Reasons add up over the pages of one query, so the label is rewritten with
                    // the whole list, not just this page's.
                    for (const TDocumentoRecusadoDFe& r : p.Recusados)
                        FRecusados << r.Motivo;
                    if (!p.Recusados.isEmpty())
                        lblRecusados->setText(
                            m::kDocumentosRecusados.arg(FRecusados.join(QStringLiteral("\r\n"))));
                },
                [&](const QVector<TDocumentoDistribuidoDFe>& d, int ultimo, bool completa) {
                    GravarPaginaDistribuicao(d, ultimo, completa, FDefinicao);
                },
                [&](int n, int total, bool aguardar) { Avancar(n, total, aguardar); });
            sessao->DefinirProgresso({});
        });
    } catch (...) {
        // Cleans up first, then rethrows the same exception for the caller to report.
        limpar();
        throw;
    }
    limpar();
    return true;
}

// Puts the NSU reached back in the field, so a query repeated after an interruption goes on from
// there.
void TfrmDistribuicaoDFeConsultar::Avancar(int NSU, int Total, bool Aguardar) {
    FConsultou = true;
    edtUltimoNSU->setValue(NSU);
    lblTotalDocumentos->setText(QStringLiteral("Total de Documentos: %1").arg(Total));
    if (!Aguardar)
        return;
    ExibirMensagem(m::kAguardandoIntervalo);
    // Paints at once, so the waiting message is on screen before the 3000 ms pause begins.
    repaint();
    AguardarDistribuicao(m::kIntervaloPaginasMs);
}

}  // namespace purchasing
