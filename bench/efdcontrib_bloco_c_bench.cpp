// A synthetic month of the EFD Contribuições file written by the file component: the block 0
// the documents need (participants and 20,000 items), N goods documents C100 (default
// 100,000) with 10 items C170 each under one establishment, block C filled and written in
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
#include "tools/sped/efdcontrib/core/fx_sped_pis_cofins.h"

using namespace tools::sped::efdcontrib;
using platform::base::Currency;
using platform::base::DateToTDateTime;

namespace {

// Bounds both the 0200 loop and the codes the documents use, so the two sets stay equal.
constexpr int kItens = 20000;
// Shared by the 0150 loop and COD_PART for the same reason: a document's participant must be among
// those registered.
constexpr int kParticipantes = 500;
constexpr int kPassada = 1000;

// The same formatting serves the 0200 records and the C170 items. Codes repeat every 20,000 items,
// that is every 2,000 documents: document 2000 starts again at IT000000.
QString CodigoItem(int i) {
    return QStringLiteral("IT%1").arg(i % kItens, 6, 10, QChar('0'));
}

// The range is half open: de is filled and ate is not. Each C100 is followed at once by its ten
// C170 records, since RegistroC170New is given no document to attach them to.
void Documentos(TBloco_C& c, int de, int ate) {
    const platform::base::TDateTime dia = DateToTDateTime(QDate(2024, 1, 15));
    for (int d = de; d < ate; ++d) {
        TRegistroC100& n = *c.RegistroC100New();
        n.IND_OPER = tpSaidaPrestacao;
        // Unpadded, as in the 0150 loop: document 0 and document 500 both give P0, and 499 gives
        // P499. The two formats must change together.
        n.COD_PART = QStringLiteral("P%1").arg(d % kParticipantes);
        n.COD_MOD = QStringLiteral("55");
        n.SER = QStringLiteral("1");
        n.NUM_DOC = QString::number(d + 1);
        // The prefix has 25 digits and the padded number 19, 44 in all; d + 1 makes the key unique
        // within the run.
        n.CHV_NFE = QStringLiteral("3524011122233300018155001%1").arg(d + 1, 19, 10, QChar('0'));
        n.DT_DOC = dia;
        n.DT_E_S = dia;
        n.VL_DOC = Currency::FromInt(1000);
        n.VL_MERC = Currency::FromInt(1000);
        n.IND_FRT = tfSemCobrancaFrete;
        // Ten items of 1.65 make 16.50 of PIS and ten of 7.60 make 76 of COFINS, so the header
        // agrees with its items.
        n.VL_PIS = Currency::FromDoubleBankers(16.5);
        n.VL_COFINS = Currency::FromInt(76);
        for (int i = 0; i < 10; ++i) {
            TRegistroC170& it = *c.RegistroC170New();
            it.NUM_ITEM = QString::number(i + 1);
            it.COD_ITEM = CodigoItem(d * 10 + i);
            it.QTD = 2.5;
            it.UNID = QStringLiteral("UN");
            it.VL_ITEM = Currency::FromInt(100);
            it.CST_ICMS = 1;
            it.CFOP = i % 2 ? QStringLiteral("5102") : QStringLiteral("5405");
            it.CST_PIS = stpisValorAliquotaNormal;
            // The item's PIS and COFINS fields are given plain doubles here, while its value and
            // the document's totals are Currency. On a base of 100 each tax equals its rate: 100 x
            // 1.65% = 1.65.
            it.VL_BC_PIS = 100.0;
            it.ALIQ_PIS_PERC = 1.65;
            it.VL_PIS = 1.65;
            it.CST_COFINS = stcofinsValorAliquotaNormal;
            it.VL_BC_COFINS = 100.0;
            it.ALIQ_COFINS_PERC = 7.6;
            it.VL_COFINS = 7.6;
        }
    }
}

long PicoResidenteKB() {
    rusage uso{};
    // The peak covers the whole process, block 0 and its 20,000 items included, so compare runs of
    // different sizes rather than reading one figure alone.
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Text that is not a number becomes 0 through atoi, and then no pass runs.
    const int documentos = argc > 1 ? std::atoi(argv[1]) : 100000;
    // The directory and the generated file are deleted when main returns, so the file must be
    // measured before that.
    QTemporaryDir pasta;
    const auto inicio = std::chrono::steady_clock::now();

    TFxSPEDPisCofins fx;
    fx.SetPath(pasta.path());
    fx.SetArquivo(QStringLiteral("EFDCONTRIB.txt"));
    fx.SetDT_INI(DateToTDateTime(QDate(2024, 1, 1)));
    fx.SetDT_FIN(DateToTDateTime(QDate(2024, 1, 31)));
    int mensagens = 0;
    fx.SetOnError([&mensagens](const QString&) { ++mensagens; });
    TBloco_0& b0 = fx.Bloco_0();
    TRegistro0000& r0 = *b0.Registro0000New();
    r0.COD_VER = vlVersao310;
    r0.NOME = QStringLiteral("EMPRESA");
    r0.CNPJ = QStringLiteral("11222333000181");
    r0.UF = QStringLiteral("SP");
    r0.COD_MUN = 3550308;
    r0.IND_ATIV = indAtivComercio;
    b0.Registro0001New()->IND_MOV = imComDados;
    TRegistro0100& contador = *b0.Registro0100New();
    contador.NOME = QStringLiteral("CONTADOR");
    contador.CPF = QStringLiteral("12345678909");
    contador.CRC = QStringLiteral("1SP123456");
    contador.COD_MUN = 3550308;
    b0.Registro0110New()->COD_INC_TRIB = codEscrOpIncNaoCumulativo;
    // The one establishment. Participants, unit and items are created after it, and its CNPJ is
    // repeated in C010 below, which ties the documents to it.
    TRegistro0140& est = *b0.Registro0140New();
    est.NOME = QStringLiteral("EMPRESA");
    est.CNPJ = QStringLiteral("11222333000181");
    est.UF = QStringLiteral("SP");
    est.COD_MUN = 3550308;
    for (int p = 0; p < kParticipantes; ++p) {
        TRegistro0150& part = *b0.Registro0150New();
        part.COD_PART = QStringLiteral("P%1").arg(p);
        part.NOME = QStringLiteral("CLIENTE %1").arg(p);
        part.COD_PAIS = QStringLiteral("01058");
        part.COD_MUN = 3550308;
    }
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
    // Created once, before the passes: the documents of each later pass still belong to this
    // establishment, and the loop adds no other C010.
    c.RegistroC010New()->CNPJ = QStringLiteral("11222333000181");
    // Comes after block 0 and the openings of block C are filled, and before the first
    // WriteBloco_C.
    fx.IniciaGeracao();
    const int passadas = (documentos + kPassada - 1) / kPassada;
    using Relogio = std::chrono::steady_clock;
    Relogio::duration preencher{}, escrever{};
    for (int p = 0; p < passadas; ++p) {
        // Cuts the last pass at the requested count: with 2500 documents, pass 2 covers 2000 to
        // 2499.
        const int ate = std::min(documentos, (p + 1) * kPassada);
        auto t0 = Relogio::now();
        Documentos(c, p * kPassada, ate);
        auto t1 = Relogio::now();
        // Timed apart from the filling, t0 to t1 being the records and t1 to now the writing. A
        // growing share of either shows which side a change has slowed.
        fx.WriteBloco_C(false);
        preencher += t1 - t0;
        escrever += Relogio::now() - t1;
    }
    auto t2 = Relogio::now();
    fx.SaveFileTXT();
    // Finishing the file counts as writing, so the printed writing time is the passes plus this
    // call.
    escrever += Relogio::now() - t2;
    const double segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

    QFile arquivo(pasta.filePath(QStringLiteral("EFDCONTRIB.txt")));
    qint64 linhas = 0;
    // The size is taken by name before opening; the line count needs the file open and stays 0 if
    // that fails.
    qint64 bytes = arquivo.size();
    if (arquivo.open(QIODevice::ReadOnly)) {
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
    // Fails the run when no line could be read back, so a script notices a file that was not
    // produced.
    return linhas > 0 ? 0 : 1;
}
