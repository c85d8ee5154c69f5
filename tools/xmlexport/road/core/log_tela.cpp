/*
 * Sends each log line to the screen and the run log, and turns pass positions into a throttled
 * progress display. AvancarProgresso decides from the stage name, the position and the clock
 * whether to repaint, and calls AdicionarLog when a stage starts and ends. The processing flag
 * changes AdicionarLog: it shortens long texts on screen and lets a failed log write reach the
 * caller. Tests can replace the clock, which counts in milliseconds.
 */
#include "tools/xmlexport/road/core/log_tela.h"

#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/base/core/utilitarios.h"

#include <cxxabi.h>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace tools::xmlexport {

namespace {

constexpr int kLimiteTextoTela = 4000;

QStringList Linhas(const QString& texto) {
    // The two-character break comes first in the pattern, so a Windows line end splits once
    // instead of leaving an empty line between its halves.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    return texto.split(quebra);
}

}  // namespace

TLogTela::TLogTela(ITelaRoteiro& tela) : tela_(tela) {}

void TLogTela::DefinirEmpresa(const QString& razaoSocial, const QString& cnpj) {
    razaoSocial_ = razaoSocial;
    cnpj_ = cnpj;
}

void TLogTela::DefinirRelogio(std::function<qint64()> relogio) {
    relogio_ = std::move(relogio);
}

qint64 TLogTela::Agora() const {
    if (relogio_) {
        return relogio_();
    }
    // The static clock starts at the first call and is shared by all instances; only differences
    // between its readings matter.
    static QElapsedTimer relogio = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // Never 0: 0 marks "no repaint yet".
    return relogio.elapsed() + 1;
}

void TLogTela::ReiniciarLog() {
    tela_.LimparLog();
    AdicionarLog(QStringLiteral("EMPRESA: ") + razaoSocial_);
    AdicionarLog(QStringLiteral("CNPJ: ") + MascararCpfCnpj(cnpj_));
}

void TLogTela::AdicionarLog(const QString& texto, bool limpar) {
    if (limpar) {
        // ReiniciarLog calls back into AdicionarLog with limpar false, so the recursion stops
        // after one level.
        ReiniciarLog();
    }
    // Over 4000 characters, the memo gets a notice and just the summary lines matched below;
    // RegistrarLog still receives the whole text.
    if (processando_ && texto.size() > kLimiteTextoTela) {
        tela_.AcrescentarLog(QStringLiteral("Relatorio detalhado gravado no arquivo de log."));
        for (const QString& linha : Linhas(texto)) {
            const QString aparada = linha.trimmed();
            if (aparada.startsWith(QStringLiteral("Registros ")) ||
                aparada.startsWith(QStringLiteral("NFC-e, XML"))) {
                tela_.AcrescentarLog(linha);
            }
        }
    } else {
        tela_.AcrescentarLog(texto);
    }
    try {
        RegistrarLog(QStringLiteral("TELA"), texto);
    } catch (const std::exception& e) {
        // Written straight to the screen, since going through AdicionarLog would try the failing
        // log again.
        tela_.AcrescentarLog(QStringLiteral("Falha ao gravar log: ") + MensagemDe(e));
        if (processando_) {
            // Leaves before the final Repintar; the failure line is already in the memo.
            throw;
        }
    }
    tela_.Repintar();
}

void TLogTela::AvancarProgresso(const QString& etapa, int total, int posicao) {
    const qint64 agora = Agora();
    // Positions 0 and 1 count as a new start even under the same name, so a pass can run the same
    // stage twice and get a fresh timer. A pass that reports both 0 and 1 logs the "Etapa" line
    // twice.
    const bool novaEtapa = etapa != etapaProgresso_ || posicao < 2;
    if (novaEtapa) {
        etapaProgresso_ = etapa;
        inicioProgresso_ = agora;
        ultimoProgresso_ = 0;
    }
    // The last position gets through however soon it comes, so the display ends at the total and
    // the closing line below is logged.
    if (ultimoProgresso_ != 0 && agora - ultimoProgresso_ < 1000 && posicao < total) {
        return;
    }
    ultimoProgresso_ = agora;
    tela_.ExibirBarraProgresso(total, posicao);
    // Half to even, as the run-time library's Round.
    const int percentual =
        total == 0 ? 0
                   : static_cast<int>(std::nearbyint(static_cast<double>(posicao) * 100.0 /
                                                     static_cast<double>(total)));
    const qint64 segundos = (agora - inicioProgresso_) / 1000;
    textoProgresso_ = QStringLiteral("%1 | %2/%3 (%4%) | %5s")
                          .arg(etapa)
                          .arg(posicao)
                          .arg(total)
                          .arg(percentual)
                          .arg(segundos);
    tela_.ExibirChave(textoProgresso_);
    tela_.ExibirStatus(1, textoProgresso_);
    QString arquivo;
    try {
        arquivo = QFileInfo(ArquivoLog()).fileName();
    } catch (const std::exception&) {
        // The log reports its own failure at its next write.
    }
    tela_.ExibirArquivo(QStringLiteral("Log: ") + arquivo);
    if (novaEtapa) {
        AdicionarLog(QStringLiteral("Etapa: ") + etapa + QStringLiteral("; registros: ") +
                     QString::number(total));
    }
    // An empty stage, 0 of 0, logs its start and its end in the same call.
    if (posicao >= total) {
        AdicionarLog(QStringLiteral("Etapa concluida: ") + textoProgresso_);
    }
    tela_.Repintar();
}

void TLogTela::InformarProgresso(const QString& texto) {
    tela_.ExibirChave(texto);
    tela_.ExibirStatus(1, texto);
    tela_.Repintar();
}

void TLogTela::RegistrarInicializacao(const QString& texto) {
    try {
        RegistrarLog(QStringLiteral("INICIALIZACAO"), texto);
    } catch (const std::exception&) {
        // Start-up lines are a help, never a reason to stop.
    }
}

void TLogTela::InformarStatus(const QString& texto) {
    RegistrarInicializacao(texto);
    tela_.ExibirStatus(0, texto);
    tela_.Repintar();
}

QString NomeClasseErro(const std::exception& e) {
    // The reference is to a polymorphic type, so typeid gives the class actually thrown, not
    // std::exception.
    const char* bruto = typeid(e).name();
    int estado = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the raw name is used.
    std::unique_ptr<char, void (*)(void*)> nome(
        abi::__cxa_demangle(bruto, nullptr, nullptr, &estado), std::free);
    QString completo = QString::fromLatin1(estado == 0 && nome ? nome.get() : bruto);
    // Drops the namespaces: "a::b::C" becomes "C".
    const qsizetype pos = completo.lastIndexOf(QStringLiteral("::"));
    return pos >= 0 ? completo.mid(pos + 2) : completo;
}

}  // namespace tools::xmlexport
