// xmlexport's period export (TExportacaoPeriodo::GerarArquivos) of a month of NFC-e and NF-e
// in a fresh embedded database (goal under 90 s and 512 MB), wall time and peak memory per
// phase (selection, writers, PDFs, checks, ZIP with its check, publishing, clean-up), beside
// the plain work in the same run: the same files written once and zipped, with no check.
// Arguments: the number of NFC-e and of NF-e (defaults 50,000 and 2,000).
#include "bench/medicao_banco.h"
#include "dfe/security/core/testing/nfe_exemplo.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/export/core/compactacao.h"
#include "tools/xmlexport/export/store/exportacao_periodo.h"
#include "tools/xmlexport/export/ui/resumos_exportacao.h"
#include "tools/xmlexport/road/core/estado_execucao.h"
#include "tools/xmlexport/road/core/log_tela.h"
#include "tools/xmlexport/road/core/passos_roteiro.h"
#include "tools/xmlexport/road/store/consulta_sefaz.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace tools::xmlexport;
using platform::db::Connection;
using platform::db::Query;

// Used both in the generated access keys and as the company of the export's state, so the two
// agree.
const QString kCNPJ = QStringLiteral("11222333000181");

// The peak resident memory since the last reset, in MB (Linux: VmHWM, reset through
// clear_refs).
long PicoFaseMB() {
    // The kB figure is divided as an integer, so 150000 kB gives 146 MB. Where the field cannot be
    // read, the fallback is the benchmark helper's peak, which the resets here may not affect.
    QFile f(QStringLiteral("/proc/self/status"));
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray& linha : f.readAll().split('\n')) {
            if (linha.startsWith("VmHWM:")) {
                return linha.mid(6).trimmed().split(' ').value(0).toLong() / 1024;
            }
        }
    }
    return bench::PicoMB();
}
// Writing 5 to clear_refs lowers VmHWM to the memory resident now. QFile buffers the write, so it
// reaches the kernel when f closes on return; keep f local to this function. If the file cannot be
// opened nothing is reset, and later phases also show the peaks of earlier ones.
void ZerarPico() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) {
        f.write("5");
    }
}

// Splits the run into consecutive phases. Fechar is called when a phase ends and names the one
// just finished: calls at 3 s and 10 s record 3 s and 7 s. Both vectors grow together, so an index
// means the same phase in each.
struct Fases {
    std::vector<std::pair<std::string, double>> tempos;
    std::vector<long> picos;
    bench::Relogio::time_point inicio = bench::Relogio::now();
    void Fechar(const char* nome) {
        tempos.emplace_back(nome, bench::Segundos(inicio));
        picos.push_back(PicoFaseMB());
        ZerarPico();
        // Restarted last, so that reading and resetting the peak is not charged to the next phase.
        inicio = bench::Relogio::now();
    }
};

// The run's phases told by its screen log and status lines.
struct Tela : ITelaRoteiro {
    // Not owned; it must be set before the export starts, because the handlers use it without a
    // null check.
    Fases* fases = nullptr;
    void LimparLog() override {}
    // A message announces the next step, so it closes the step before it: "Compactando.." ends the
    // folder check. Only the end is compared, which allows for a prefix on the line. The texts
    // must match those of the export exactly; if one changed, its phase would vanish and its time
    // would be added to the next phase closed.
    void AcrescentarLog(const QString& l) override {
        if (l.endsWith(QStringLiteral("Gerando arquivos..."))) {
            fases->Fechar("selecao");
        } else if (l.endsWith(QStringLiteral("Compactando.."))) {
            fases->Fechar("conferencia da pasta");
        } else if (l.endsWith(QStringLiteral("Limpando arquivos temporários"))) {
            fases->Fechar("publicacao");
        } else if (l.endsWith(QStringLiteral("Processo finalizado"))) {
            fases->Fechar("limpeza");
        }
    }
    void ExibirStatus(int painel, const QString& texto) override {
        // The end of the ZIP phase is told by a status text rather than a log line, so panel and
        // text must both match.
        if (painel == 1 && texto == QLatin1String("Copiando arquivo de backup para o local "
                                                  "escolhido.")) {
            fases->Fechar("ZIP e sua conferencia");
        }
    }
    void ExibirBarraProgresso(int, int) override {}
    void ExibirChave(const QString&) override {}
    void ExibirArquivo(const QString&) override {}
    void HabilitarProcessar(bool) override {}
    void OcultarDivergencias() override {}
    void Repintar() override {}
};

// Answers the export's questions without a user: the destination is preset and errors are
// collected for main to check after the run.
struct Interface : IInterfaceExportacao {
    Fases* fases = nullptr;
    QString destino;
    QStringList erros;
    QString EscolherArquivoBackup(const QString&) override {
        // The export asks for the destination once its writers are done, so this call marks their
        // end.
        fases->Fechar("escritores");
        return destino;
    }
    void GerarResumosPDF(const TTabelasRelatorio& tabelas, const TEmpresaRelatorio& empresa,
                         const QString& pasta) override {
        // The full qualification is needed: inside this member the bare name would find the member
        // itself, not the function that makes the PDFs.
        tools::xmlexport::GerarResumosPDF(tabelas, empresa, pasta);
        fases->Fechar("PDFs");
    }
    void HabilitarBotoes(bool) override {}
    void MostrarErro(const QString&, const QString& m) override { erros << m; }
    void MostrarInformacao(const QString&, const QString&) override {}
};

// The example note as an nfeProc of the model and number (unsigned: the export checks the
// model, not the signature).
struct Modelo {
    // chave must be the key that appears inside xml, since XmlNumero swaps it by text replacement.
    QString xml, chave;
};
// Builds the template once per model. The date moves from January to March to fit the exported
// period, and the XML declaration is removed because it is not allowed in the middle of a
// document. The final arg applies only to the protocol literal, not to the note's text. The
// protocol repeats the example key, so the later replacement changes it together with the note's
// own.
Modelo Nota(int modelo) {
    const QString exemplo = dfe::testing::ChaveExemplo();
    QString xml = dfe::testing::NFeExemplo(3);
    xml.replace(QStringLiteral("<mod>55</mod>"), QStringLiteral("<mod>%1</mod>").arg(modelo))
        .replace(QStringLiteral("2025-01-15T10:00:00-03:00"),
                 QStringLiteral("2025-03-15T10:00:00-03:00"));
    xml.remove(QRegularExpression(QStringLiteral(R"(^\s*<\?xml[^>]*\?>\s*)")));
    return {
        QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">") +
            xml +
            QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP"
                           "</verAplic><chNFe>%1</chNFe><dhRecbto>2025-03-15T10:00:05-03:00"
                           "</dhRecbto><nProt>135250000000001</nProt><cStat>100</cStat>"
                           "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>"
                           "</nfeProc>")
                .arg(exemplo),
        exemplo};
}
// Makes one note from the template: a key is generated for the number, then each occurrence of the
// example key and the nNF value are replaced. The key is also returned through chave, for the
// database row or the file name. Replacing works on a copy, so the template stays usable for the
// next number.
QByteArray XmlNumero(const Modelo& m, int modelo, int numero, QString& chave) {
    chave = dfe::util::GerarChaveAcesso(35, kCNPJ, 1, -1, modelo, 12345678, 1, numero,
                                        QDate(2025, 3, 15));
    QString xml = m.xml;
    xml.replace(m.chave, chave)
        .replace(QStringLiteral("<nNF>1</nNF>"), QStringLiteral("<nNF>%1</nNF>").arg(numero));
    return xml.toUtf8();
}

}  // namespace

int main(int argc, char** argv) {
    // Qt reads this variable when the application object is constructed, so it must be set first;
    // the offscreen platform lets the program run with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int nfce = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50000;
    const int nfe = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2000;
    QTemporaryDir pasta;
    // Log, data, baseline, temporary and destination folders all sit under this one temporary
    // directory, which is deleted when main returns.
    qputenv("MRL_EXPORTADOR_LOG", pasta.filePath(QStringLiteral("log")).toUtf8());
    qputenv("MRL_EXPORTADOR_DADOS", pasta.filePath(QStringLiteral("dados")).toUtf8());
    bench::BancoNovo banco(QStringLiteral("exportacao.fdb"));
    Connection c(banco.params);
    c.Open();
    const Modelo m65 = Nota(65), m55 = Nota(55);
    {
        c.StartTransaction();
        Query q(c);
        q.SetSQL(QStringLiteral(
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, CUF_ECF, "
            "DFE_MODELO, DFE_CHAVE, DFE_NUMERO, DFE_SERIE, DFE_STATUS, DFE_XML) values (:I, :D, "
            "'N', 1, 65, :K, :N, 1, 100, :X)"));
        QString chave;
        for (int i = 1; i <= nfce; ++i) {
            // Must run before SetParamValues, because it also fills the chave bound there.
            const QByteArray xml = XmlNumero(m65, 65, i, chave);
            // 1 + i % 31 spreads the rows over the whole of March: i = 30 gives the 31st and i =
            // 31 the 1st.
            q.SetParamValues(
                {i, QDateTime(QDate(2025, 3, 1 + i % 31), QTime(10, 0)), chave, i, xml});
            q.ExecSQL();
        }
        q.SetSQL(QStringLiteral(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_DTEMISSAO, "
            "NFS_VLRNOTAFISCAL, NFS_NFE_CHAVE, NFS_NFE_XML) values (:I, 1, 'E', :D, 10, :K, :X)"));
        for (int i = 1; i <= nfe; ++i) {
            const QByteArray xml = XmlNumero(m55, 55, i, chave);
            q.SetParamValues({i, QDateTime(QDate(2025, 3, 1 + i % 31), QTime(9, 0)), chave, xml});
            q.ExecSQL();
        }
        c.Commit();
    }

    // Baseline: the same files written once and zipped, nothing read back or checked.
    const QString planoPasta = pasta.filePath(QStringLiteral("plano"));
    auto t = bench::Relogio::now();
    // Separates the baseline's peak from that of filling the database; the value read after the
    // ZIP covers both writing and zipping.
    ZerarPico();
    // The files are made again as they are written, so that no copy of the period is held.
    for (int modelo : {65, 55}) {
        const QString sub = modelo == 65 ? QStringLiteral("/NFCE/") : QStringLiteral("/NFS/");
        QDir().mkpath(planoPasta + sub);
        for (int i = 1; i <= (modelo == 65 ? nfce : nfe); ++i) {
            QString chave;
            // Making the XML is inside the timed stretch, so the baseline's writing time includes
            // it.
            const QByteArray xml = XmlNumero(modelo == 65 ? m65 : m55, modelo, i, chave);
            QFile f(planoPasta + sub + chave + QStringLiteral("-procNFe.xml"));
            if (!f.open(QIODevice::WriteOnly) || f.write(xml) != xml.size()) {
                std::fprintf(stderr, "falha ao gravar %s\n", qPrintable(f.fileName()));
                return 1;
            }
        }
    }
    const double planoGravacao = bench::Segundos(t);
    t = bench::Relogio::now();
    CompactarPasta(planoPasta, pasta.filePath(QStringLiteral("plano.zip")));
    const double planoZip = bench::Segundos(t);
    const long planoPico = PicoFaseMB();

    NovaExecucaoLog(QStringLiteral("bench"));
    Fases fases;
    Tela tela;
    tela.fases = &fases;
    TLogTela log(tela);
    TEstadoExecucao estado;
    estado.CNPJ = kCNPJ;
    estado.Opcoes.DataInicial = QDate(2025, 3, 1);
    estado.Opcoes.DataFinal = QDate(2025, 3, 31);
    // Only coupons and outgoing notes were inserted, so incoming ones are left out.
    estado.Opcoes.Entradas = false;
    TConsultaSEFAZ sefaz(c, estado, log, TAcessoSEFAZ{});
    TContextoRoteiro contexto{c, estado, log, sefaz};
    Interface ui;
    ui.fases = &fases;
    QDir().mkpath(pasta.filePath(QStringLiteral("destino")));
    ui.destino = pasta.filePath(QStringLiteral("destino/backup.zip"));
    TExportacaoPeriodo exportacao(contexto, ui, {});
    exportacao.PastaTemporariaBase = pasta.filePath(QStringLiteral("tmp")) + QLatin1Char('/');
    QDir().mkpath(exportacao.PastaTemporariaBase);
    const auto inicio = bench::Relogio::now();
    ZerarPico();
    // The phase clock has been running since fases was constructed; moving it here keeps the
    // set-up out of the selection phase.
    fases.inicio = inicio;
    const TResultadoExportacao r = exportacao.GerarArquivos();
    const double total = bench::Segundos(inicio);
    FecharLog();
    // Times are printed only for a complete run: no error shown, the result published and both
    // counts equal to the rows inserted. An export that lost notes would otherwise look faster.
    if (!ui.erros.isEmpty() || !r.Publicado || r.NFCe != nfce || r.NFe != nfe) {
        std::fprintf(stderr, "exportacao falhou: %s\n",
                     qPrintable(ui.erros.join(QLatin1Char(' '))));
        return 1;
    }
    std::printf("NFC-e: %d, NF-e: %d\n", nfce, nfe);
    std::printf("trabalho simples (base): gravacao %.2f s, ZIP %.2f s, total %.2f s, pico %ld MB\n",
                planoGravacao, planoZip, planoGravacao + planoZip, planoPico);
    for (size_t i = 0; i < fases.tempos.size(); ++i) {
        std::printf("  %-24s %7.2f s  pico %ld MB\n", fases.tempos[i].first.c_str(),
                    fases.tempos[i].second, fases.picos[i]);
    }
    // The peak is reset at the end of each phase, so the peak of the run is the largest of the
    // phases: 120, 310 and 90 MB give 310.
    long pico = 0;
    for (long p : fases.picos) {
        pico = std::max(pico, p);
    }
    std::printf("exportacao: %.2f s (meta 90 s), pico %ld MB (meta 512 MB)\n", total, pico);
    return 0;
}
