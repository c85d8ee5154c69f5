// A synthetic month of the EFD ICMS/IPI file written by the file component: 20,000 items in
// 0200, N goods documents C100 (default 100,000) with 10 items C170 and 2 analytic records
// C190 each, and N/2 items C425 under fiscal-printer reductions, block C filled and written in
// passes of 1,000 documents. Prints the wall time, the lines per second and the peak resident
// memory; run it with 10000 and 100000 to see that the memory does not grow with N.
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

#include "platform/base/currency.h"
#include "platform/base/date_time.h"
#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efdicmsipi/core/fx_sped_fiscal.h"

using namespace tools::sped::efd;
using platform::base::Currency;
using platform::base::DateToTDateTime;

namespace {

// The 0200 loop in main and CodigoItem share this number, so each code used in C170 or C425 has
// its item record.
constexpr int kItens = 20000;
constexpr int kPassada = 1000;

// Wraps a running number into the item table: 20003 % 20000 = 3 gives IT000003. The argument must
// not be negative, or the remainder would be negative too and match no 0200 item.
QString CodigoItem(int i) {
    return QStringLiteral("IT%1").arg(i % kItens, 6, 10, QChar('0'));
}

// Fills documents de up to but not including ate, so consecutive passes neither overlap nor leave
// gaps. The New calls name no parent, so their order carries the structure: a C100, then its C170
// and C190 records, then the next C100.
void Documentos(TBloco_C& c, int de, int ate) {
    const platform::base::TDateTime dia = DateToTDateTime(QDate(2024, 1, 15));
    for (int d = de; d < ate; ++d) {
        TRegistroC100& n = *c.RegistroC100New();
        n.IND_OPER = tpSaidaPrestacao;
        n.COD_PART = QStringLiteral("P%1").arg(d % 500);
        n.COD_MOD = QStringLiteral("55");
        n.SER = QStringLiteral("1");
        n.NUM_DOC = QString::number(d + 1);
        // Twenty-five fixed digits and the document number padded to 19 make a 44-character key,
        // different for each document.
        n.CHV_NFE = QStringLiteral("3524011122233300018155001%1").arg(d + 1, 19, 10, QChar('0'));
        n.DT_DOC = dia;
        n.DT_E_S = dia;
        // The totals are the sums of the ten items below: 10 x 100 = 1000 of goods and 10 x 18 =
        // 180 of ICMS. A change to an item's values must be carried here and to C190.
        n.VL_DOC = Currency::FromInt(1000);
        n.IND_PGTO = tpVista;
        n.VL_MERC = Currency::FromInt(1000);
        n.IND_FRT = tfSemCobrancaFrete;
        n.VL_BC_ICMS = Currency::FromInt(1000);
        n.VL_ICMS = Currency::FromInt(180);
        for (int i = 0; i < 10; ++i) {
            TRegistroC170& it = *c.RegistroC170New();
            it.NUM_ITEM = QString::number(i + 1);
            it.COD_ITEM = CodigoItem(d * 10 + i);
            it.QTD = 2.5;
            it.UNID = QStringLiteral("UN");
            it.VL_ITEM = Currency::FromInt(100);
            it.CST_ICMS = QStringLiteral("000");
            // Even i takes 5405 and odd i 5102, so each CFOP gets five items and needs one C190.
            it.CFOP = i % 2 ? QStringLiteral("5102") : QStringLiteral("5405");
            it.VL_BC_ICMS = Currency::FromInt(100);
            it.ALIQ_ICMS = Currency::FromInt(18);
            it.VL_ICMS = Currency::FromInt(18);
            it.CST_PIS = QStringLiteral("01");
            it.VL_BC_PIS = Currency::FromInt(100);
            it.ALIQ_PIS_PERC = Currency::FromDoubleBankers(1.65);
            it.VL_PIS = Currency::FromDoubleBankers(1.65);
            it.CST_COFINS = QStringLiteral("01");
            it.VL_BC_COFINS = Currency::FromInt(100);
            it.ALIQ_COFINS_PERC = Currency::FromDoubleBankers(7.6);
            it.VL_COFINS = Currency::FromDoubleBankers(7.6);
        }
        for (const char* cfop : {"5102", "5405"}) {
            TRegistroC190& a = *c.RegistroC190New();
            a.CST_ICMS = QStringLiteral("000");
            a.CFOP = QString::fromLatin1(cfop);
            a.ALIQ_ICMS = Currency::FromInt(18);
            // Five items of 100 with 18 of ICMS each give 500 and 90; the two C190 records
            // together match the document's 1000 and 180.
            a.VL_OPR = Currency::FromInt(500);
            a.VL_BC_ICMS = Currency::FromInt(500);
            a.VL_ICMS = Currency::FromInt(90);
        }
    }
}

// One reduction Z with its totalizer and the pass's share of C425 items.
void Reducao(TBloco_C& c, int passada, int itens) {
    TRegistroC400& ecf = *c.RegistroC400New();
    ecf.COD_MOD = QStringLiteral("2D");
    ecf.ECF_FAB = QStringLiteral("FAB%1").arg(passada);
    ecf.ECF_CX = QStringLiteral("1");
    TRegistroC405& z = *c.RegistroC405New();
    // The modulo keeps the day between 1 and 28: pass 27 falls on the 28th and pass 28 on the 1st
    // again.
    z.DT_DOC = DateToTDateTime(QDate(2024, 1, 1 + passada % 28));
    z.CRZ = passada + 1;
    z.NUM_COO_FIN = passada * 100;
    TRegistroC420& t = *c.RegistroC420New();
    t.COD_TOT_PAR = QStringLiteral("T18,00");
    for (int i = 0; i < itens; ++i) {
        TRegistroC425& r = *c.RegistroC425New();
        // The multiplier starts each pass elsewhere in the item table: pass 1 at item 7919, pass 3
        // at 23757 % 20000 = 3757. The up to 500 consecutive codes of a pass do not repeat, being
        // fewer than the table's items.
        r.COD_ITEM = CodigoItem(passada * 7919 + i);
        r.QTD = 1;
        r.UNID = QStringLiteral("UN");
        r.VL_ITEM = Currency::FromInt(10);
    }
}

long PicoResidenteKB() {
    // Linux reports ru_maxrss in kilobytes, as the highest value since the process started, so it
    // does not fall when memory is released. Zeroed first, the result is 0 if the call fails.
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int documentos = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir pasta;
    const auto inicio = std::chrono::steady_clock::now();

    TFxSPEDFiscal fx;
    fx.SetPath(pasta.path());
    fx.SetArquivo(QStringLiteral("SPEDFISCAL.txt"));
    const platform::base::TDateTime ini = DateToTDateTime(QDate(2024, 1, 1));
    fx.SetDT_INI(ini);
    fx.SetDT_FIN(DateToTDateTime(QDate(2024, 1, 31)));
    int mensagens = 0;
    // Messages are counted and their text dropped; the count is printed but does not affect the
    // exit code.
    fx.SetOnError([&mensagens](const QString&) { ++mensagens; });
    TBloco_0& b0 = fx.Bloco_0();
    TRegistro0000& r0 = *b0.Registro0000New();
    r0.COD_VER = VersaoLeiauteDoPeriodo(ini);
    r0.NOME = QStringLiteral("EMPRESA");
    r0.CNPJ = QStringLiteral("11222333000181");
    r0.UF = QStringLiteral("SP");
    r0.IE = QStringLiteral("110042490114");
    r0.COD_MUN = 3550308;
    r0.IND_PERFIL = pfPerfilB;
    b0.Registro0001New()->IND_MOV = imComDados;
    b0.Registro0100New()->COD_MUN = 3550308;
    b0.Registro0190New()->UNID = QStringLiteral("UN");
    for (int i = 0; i < kItens; ++i) {
        TRegistro0200& it = *b0.Registro0200New();
        it.COD_ITEM = CodigoItem(i);
        it.DESCR_ITEM = QStringLiteral("PRODUTO %1").arg(i);
        it.UNID_INV = QStringLiteral("UN");
        it.COD_NCM = QStringLiteral("22030000");
    }

    TBloco_C& c = fx.Bloco_C();
    c.RegistroC001New()->IND_MOV = imComDados;
    fx.IniciaGeracao();
    // Rounds up, so a partial last pass is still written: 1500 documents give 2499 / 1000 = 2
    // passes.
    const int passadas = (documentos + kPassada - 1) / kPassada;
    const int c425PorPassada = kPassada / 2;
    using Relogio = std::chrono::steady_clock;
    Relogio::duration preencher{}, escrever{};
    for (int p = 0; p < passadas; ++p) {
        const int ate = std::min(documentos, (p + 1) * kPassada);
        auto t0 = Relogio::now();
        Documentos(c, p * kPassada, ate);
        // Scales the items to the documents really in the pass: a full one gets 500, a last one of
        // 500 documents gets 500 x 500 / 1000 = 250. The product comes before the division, which
        // would otherwise truncate to 0.
        Reducao(c, p, (ate - p * kPassada) * c425PorPassada / kPassada);
        auto t1 = Relogio::now();
        // Writing inside the loop is what bounds the memory to about one pass of records. The
        // argument is false on the last pass too; SaveFileTXT follows once after the loop.
        fx.WriteBloco_C(false);
        preencher += t1 - t0;
        escrever += Relogio::now() - t1;
    }
    auto t2 = Relogio::now();
    fx.SaveFileTXT();
    escrever += Relogio::now() - t2;
    // Taken before the file is read back, so counting lines is not charged to the run. It also
    // covers block 0, which makes it larger than the filling and writing times together.
    const double segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

    QFile arquivo(pasta.filePath(QStringLiteral("SPEDFISCAL.txt")));
    qint64 linhas = 0;
    qint64 bytes = arquivo.size();
    if (arquivo.open(QIODevice::ReadOnly)) {
        // One line at a time, so that reading the file back does not raise the peak memory printed
        // below.
        while (!arquivo.atEnd()) {
            arquivo.readLine();
            ++linhas;
        }
    }
    std::printf("documentos %d, passadas %d, linhas %lld, arquivo %.1f MB, mensagens %d\n",
                documentos, passadas, static_cast<long long>(linhas), bytes / 1048576.0, mensagens);
    std::printf(
        "tempo %.2f s (registros preenchidos %.2f s, gravados %.2f s), %.0f linhas/s, "
        "pico residente %ld MB\n",
        segundos, std::chrono::duration<double>(preencher).count(),
        std::chrono::duration<double>(escrever).count(), linhas / segundos,
        PicoResidenteKB() / 1024);
    return linhas > 0 ? 0 : 1;
}
