/*
 * Generates the EFD ICMS/IPI text file block by block. IniciaGeracao opens a temporary output and
 * zeroes the counts, then each WriteBloco method writes one block and queues that block's 9900
 * entries for block 9. A block first makes sure its predecessor is written, so calling
 * WriteBloco_9 on an open generation pulls the whole chain from block 0. The shared state is the
 * written flag and line count of each block, the 9900 list and the output file. WriteBloco_9 sums
 * the counts into 9999 and completes the output, and CancelaGeracao empties everything for the
 * next run.
 */
#include "tools/sped/efdicmsipi/core/fx_sped_fiscal.h"
#include "tools/sped/efd/core/efd_conversoes.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <filesystem>

#include "tools/sped/efd/core/efd_excecoes.h"

namespace tools::sped::efd {

using platform::base::DateToTDateTime;
using platform::base::TDateTimeToDate;

namespace {

// One 9900 entry of a block: the record type and whose tally it carries (its own when null).
struct Entrada9900 {
    const char* registro;
    const char* tally = nullptr;
};

// The record types each block lists in block 9 when it has data, in the order of their
// entries; a type is listed when its tally is above 0.
const QList<Entrada9900>& EntradasDoBloco(QChar letra) {
    // The lists are static, so they are built once and the returned reference stays valid after
    // the call. Entradas9900 keeps their order in block 9.
    static const QList<Entrada9900> b{{"B020"}, {"B025"}, {"B030"}, {"B035"}, {"B350"}, {"B420"},
                                      {"B440"}, {"B460"}, {"B470"}, {"B500"}, {"B510"}};
    // C330, C380, C430 and C480 are written and counted by block C, so they are listed with
    // their tallies after C321, C370, C425 and C470; one C815 is written per C810 and one C880
    // per C870.
    static const QList<Entrada9900> c{
        {"C100"},         {"C101"}, {"C105"}, {"C110"}, {"C111"}, {"C112"}, {"C113"},
        {"C114"},         {"C115"}, {"C116"}, {"C120"}, {"C130"}, {"C140"}, {"C141"},
        {"C160"},         {"C165"}, {"C170"}, {"C171"}, {"C172"}, {"C173"}, {"C174"},
        {"C175"},         {"C176"}, {"C177"}, {"C178"}, {"C179"}, {"C180"}, {"C181"},
        {"C185"},         {"C186"}, {"C190"}, {"C191"}, {"C195"}, {"C197"}, {"C300"},
        {"C310"},         {"C320"}, {"C321"}, {"C330"}, {"C350"}, {"C370"}, {"C380"},
        {"C390"},         {"C400"}, {"C405"}, {"C410"}, {"C420"}, {"C425"}, {"C430"},
        {"C460"},         {"C465"}, {"C470"}, {"C480"}, {"C490"}, {"C495"}, {"C500"},
        {"C510"},         {"C590"}, {"C591"}, {"C595"}, {"C597"}, {"C600"}, {"C601"},
        {"C610"},         {"C690"}, {"C700"}, {"C790"}, {"C791"}, {"C800"}, {"C810"},
        {"C815", "C810"}, {"C850"}, {"C855"}, {"C857"}, {"C860"}, {"C870"}, {"C880", "C870"},
        {"C890"},         {"C895"}, {"C897"}};
    static const QList<Entrada9900> d{
        {"D100"}, {"D101"}, {"D110"}, {"D120"}, {"D130"}, {"D140"}, {"D150"}, {"D160"},
        {"D161"}, {"D162"}, {"D170"}, {"D180"}, {"D190"}, {"D195"}, {"D197"}, {"D300"},
        {"D301"}, {"D310"}, {"D350"}, {"D355"}, {"D360"}, {"D365"}, {"D370"}, {"D390"},
        {"D400"}, {"D410"}, {"D411"}, {"D420"}, {"D500"}, {"D510"}, {"D530"}, {"D590"},
        {"D600"}, {"D610"}, {"D690"}, {"D695"}, {"D696"}, {"D697"}, {"D700"}, {"D730"},
        {"D731"}, {"D735"}, {"D737"}, {"D750"}, {"D760"}, {"D761"}};
    static const QList<Entrada9900> e{{"E100"}, {"E110"}, {"E111"}, {"E112"}, {"E113"}, {"E115"},
                                      {"E116"}, {"E200"}, {"E210"}, {"E220"}, {"E230"}, {"E240"},
                                      {"E250"}, {"E300"}, {"E310"}, {"E311"}, {"E312"}, {"E313"},
                                      {"E316"}, {"E500"}, {"E510"}, {"E520"}, {"E530"}, {"E531"}};
    static const QList<Entrada9900> g{{"G110"}, {"G125"}, {"G126"}, {"G130"}, {"G140"}};
    static const QList<Entrada9900> h{{"H005"}, {"H010"}, {"H011"}, {"H020"}, {"H030"}};
    // K010 is absent because Entradas9900 adds it itself, ahead of this list and depending on the
    // layout version.
    static const QList<Entrada9900> k{{"K100"}, {"K200"}, {"K210"}, {"K215"}, {"K220"},
                                      {"K230"}, {"K235"}, {"K250"}, {"K255"}, {"K260"},
                                      {"K265"}, {"K270"}, {"K275"}, {"K280"}, {"K290"},
                                      {"K291"}, {"K292"}, {"K300"}, {"K301"}, {"K302"}};
    static const QList<Entrada9900> um{
        {"1010"}, {"1100"}, {"1105"}, {"1110"}, {"1200"}, {"1210"}, {"1250"}, {"1255"}, {"1300"},
        {"1310"}, {"1320"}, {"1350"}, {"1360"}, {"1370"}, {"1390"}, {"1391"}, {"1400"}, {"1500"},
        {"1510"}, {"1600"}, {"1601"}, {"1700"}, {"1710"}, {"1800"}, {"1900"}, {"1910"}, {"1920"},
        {"1921"}, {"1922"}, {"1923"}, {"1925"}, {"1926"}, {"1960"}, {"1970"}, {"1975"}, {"1980"}};
    // An unlisted letter gets an empty list, so such a block would have no detail entries instead
    // of failing.
    static const QList<Entrada9900> nenhuma;
    switch (letra.unicode()) {
        case 'B':
            return b;
        case 'C':
            return c;
        case 'D':
            return d;
        case 'E':
            return e;
        case 'G':
            return g;
        case 'H':
            return h;
        case 'K':
            return k;
        case '1':
            return um;
        default:
            return nenhuma;
    }
}

// Block 0's tallies by record type, in the order of their 9900 entries.
QList<QPair<QString, int>> ContagensBloco0(const TBloco_0& b) {
    // Copies the tallies as they stand at the call, so it must run after the records of block 0
    // have been written and counted.
    return {
        {"0150", b.Registro0150Count}, {"0175", b.Registro0175Count}, {"0190", b.Registro0190Count},
        {"0200", b.Registro0200Count}, {"0205", b.Registro0205Count}, {"0206", b.Registro0206Count},
        {"0210", b.Registro0210Count}, {"0220", b.Registro0220Count}, {"0221", b.Registro0221Count},
        {"0300", b.Registro0300Count}, {"0305", b.Registro0305Count}, {"0400", b.Registro0400Count},
        {"0450", b.Registro0450Count}, {"0460", b.Registro0460Count}, {"0500", b.Registro0500Count},
        {"0600", b.Registro0600Count}};
}

}  // namespace

// Binds each event to the block's handler of the same name. The members keep references into the
// block, so the block has to outlive this object. A new event needs the member in the header and
// its line here.
TEventsBloco_0::TEventsBloco_0(TFxSPEDFiscal* owner, TBloco_0& b)
    : TEventosBloco(owner, QStringLiteral("EventsBloco_0")),
      OnBeforeWriteRegistro0000(b.OnBeforeWriteRegistro0000),
      OnBeforeWriteRegistro0200(b.OnBeforeWriteRegistro0200),
      OnBeforeWriteRegistro0206(b.OnBeforeWriteRegistro0206),
      OnBeforeWriteRegistro0500(b.OnBeforeWriteRegistro0500),
      OnBeforeWriteRegistro0600(b.OnBeforeWriteRegistro0600),
      OnBeforeWriteRegistro0990(b.OnBeforeWriteRegistro0990),
      OnWriteRegistro0000(b.OnWriteRegistro0000),
      OnWriteRegistro0200(b.OnWriteRegistro0200),
      OnWriteRegistro0206(b.OnWriteRegistro0206),
      OnWriteRegistro0500(b.OnWriteRegistro0500),
      OnWriteRegistro0600(b.OnWriteRegistro0600),
      OnWriteRegistro0990(b.OnWriteRegistro0990),
      OnAfterWriteRegistro0000(b.OnAfterWriteRegistro0000),
      OnAfterWriteRegistro0200(b.OnAfterWriteRegistro0200),
      OnAfterWriteRegistro0206(b.OnAfterWriteRegistro0206),
      OnAfterWriteRegistro0500(b.OnAfterWriteRegistro0500),
      OnAfterWriteRegistro0600(b.OnAfterWriteRegistro0600),
      OnAfterWriteRegistro0990(b.OnAfterWriteRegistro0990) {}

TEventsBloco_B::TEventsBloco_B(TFxSPEDFiscal* owner)
    : TEventosBloco(owner, QStringLiteral("EventsBloco_B")) {}

// C460 appears once only, in the OnWrite group, because it has no Before or After event to
// forward.
TEventsBloco_C::TEventsBloco_C(TFxSPEDFiscal* owner, TBloco_C& b)
    : TEventosBloco(owner, QStringLiteral("EventsBloco_C")),
      OnBeforeWriteRegistroC111(b.OnBeforeWriteRegistroC111),
      OnBeforeWriteRegistroC120(b.OnBeforeWriteRegistroC120),
      OnBeforeWriteRegistroC170(b.OnBeforeWriteRegistroC170),
      OnBeforeWriteRegistroC470(b.OnBeforeWriteRegistroC470),
      OnBeforeWriteRegistroC465(b.OnBeforeWriteRegistroC465),
      OnBeforeWriteRegistroC510(b.OnBeforeWriteRegistroC510),
      OnWriteRegistroC111(b.OnWriteRegistroC111),
      OnWriteRegistroC120(b.OnWriteRegistroC120),
      OnWriteRegistroC170(b.OnWriteRegistroC170),
      OnWriteRegistroC460(b.OnWriteRegistroC460),
      OnWriteRegistroC465(b.OnWriteRegistroC465),
      OnWriteRegistroC470(b.OnWriteRegistroC470),
      OnWriteRegistroC510(b.OnWriteRegistroC510),
      OnAfterWriteRegistroC111(b.OnAfterWriteRegistroC111),
      OnAfterWriteRegistroC120(b.OnAfterWriteRegistroC120),
      OnAfterWriteRegistroC170(b.OnAfterWriteRegistroC170),
      OnAfterWriteRegistroC465(b.OnAfterWriteRegistroC465),
      OnAfterWriteRegistroC470(b.OnAfterWriteRegistroC470),
      OnAfterWriteRegistroC510(b.OnAfterWriteRegistroC510) {}

// Forwards the C100 check in the same way as the write events. A handler that sets its abort flag
// keeps that document out of the file and out of the tallies.
TChecksBloco_C::TChecksBloco_C(TFxSPEDFiscal* owner, TBloco_C& b)
    : TEventosBloco(owner, QStringLiteral("ChecksBloco_C")),
      OnCheckRegistroC100(b.OnCheckRegistroC100) {}

TEventsBloco_D::TEventsBloco_D(TFxSPEDFiscal* owner, TBloco_D& b)
    : TEventosBloco(owner, QStringLiteral("EventsBloco_D")),
      OnBeforeWriteRegistroD100(b.OnBeforeWriteRegistroD100),
      OnBeforeWriteRegistroD110(b.OnBeforeWriteRegistroD110),
      OnBeforeWriteRegistroD510(b.OnBeforeWriteRegistroD510),
      OnWriteRegistroD100(b.OnWriteRegistroD100),
      OnWriteRegistroD110(b.OnWriteRegistroD110),
      OnWriteRegistroD510(b.OnWriteRegistroD510),
      OnAfterWriteRegistroD100(b.OnAfterWriteRegistroD100),
      OnAfterWriteRegistroD110(b.OnAfterWriteRegistroD110),
      OnAfterWriteRegistroD510(b.OnAfterWriteRegistroD510) {}

TEventsBloco_E::TEventsBloco_E(TFxSPEDFiscal* owner, TBloco_E& b)
    : TEventosBloco(owner, QStringLiteral("EventsBloco_E")),
      OnBeforeWriteRegistroE990(b.OnBeforeWriteRegistroE990),
      OnWriteRegistroE990(b.OnWriteRegistroE990),
      OnAfterWriteRegistroE990(b.OnAfterWriteRegistroE990) {}

// Creates the blocks first, then links them, then builds the event objects, since those take
// references to handlers inside the blocks.
TFxSPEDFiscal::TFxSPEDFiscal() : TComponenteSpedDe(true) {
    bloco0_ = std::make_unique<TBloco_0>();
    bloco1_ = std::make_unique<TBloco_1>();
    blocoB_ = std::make_unique<TBloco_B>();
    blocoC_ = std::make_unique<TBloco_C>();
    blocoD_ = std::make_unique<TBloco_D>();
    blocoE_ = std::make_unique<TBloco_E>();
    blocoG_ = std::make_unique<TBloco_G>();
    blocoH_ = std::make_unique<TBloco_H>();
    blocoK_ = std::make_unique<TBloco_K>();
    // Blocks 0 and 9 are not in this loop: block 0 is the one being handed out, and block 9 gets
    // no link to it here.
    for (TBlocoEfd* b : std::initializer_list<TBlocoEfd*>{
             bloco1_.get(), blocoB_.get(), blocoC_.get(), blocoD_.get(), blocoE_.get(),
             blocoG_.get(), blocoH_.get(), blocoK_.get()}) {
        b->SetBloco_0(bloco0_.get());
    }
    // Placed after the blocks are created, because Blocos() hands out their raw pointers and these
    // would be null before that.
    ConfiguraPadrao();
    eventsBloco0_ = std::make_unique<TEventsBloco_0>(this, *bloco0_);
    eventsBlocoB_ = std::make_unique<TEventsBloco_B>(this);
    eventsBlocoC_ = std::make_unique<TEventsBloco_C>(this, *blocoC_);
    checksBlocoC_ = std::make_unique<TChecksBloco_C>(this, *blocoC_);
    eventsBlocoD_ = std::make_unique<TEventsBloco_D>(this, *blocoD_);
    eventsBlocoE_ = std::make_unique<TEventsBloco_E>(this, *blocoE_);
}

// Members are destroyed in reverse order of declaration, so the event objects go before the blocks
// of this class whose handlers they refer to.
TFxSPEDFiscal::~TFxSPEDFiscal() = default;

// Block 1 stands second here, so this is not the order of the file. Use it for work that treats
// every block alike, never for writing.
QList<TFxSPED*> TFxSPEDFiscal::Blocos() const {
    return {bloco0_.get(), bloco1_.get(), blocoB_.get(), blocoC_.get(), blocoD_.get(),
            blocoE_.get(), blocoG_.get(), blocoH_.get(), blocoK_.get(), bloco9_.get()};
}

// Does nothing while a generation is open, so SaveFileTXT can call it after the caller has already
// written some blocks.
void TFxSPEDFiscal::IniciaGeracao() {
    if (inicializado_) {
        return;
    }
    // Runs before the output is started, so a missing period or file name raises its exception
    // without a temporary file being created.
    ChecaInicio();
    Protegido([&] {
        // The output must be started first, because the next line asks it for the temporary name
        // the lines are sent to.
        saida_.Iniciar(path_, arquivo_);
        fxTxt_->SetNomeArquivo(saida_.NomeTemporario());
        fxTxt_->Reset();
        PreparaBlocos(false);
        // Findings go to OnError and do not stop the generation: a period that starts on the
        // second day of a month is reported, yet the file is still produced.
        ChecagensIniciais(std::nullopt);
        // Block 0 keeps its line count in its 0990 record, not in QtdLinhas, so it is reset apart
        // from the others.
        bloco0_->Registro0990().QTD_LIN_0 = 0;
        for (TBlocoEfd* b : std::initializer_list<TBlocoEfd*>{
                 bloco1_.get(), blocoB_.get(), blocoC_.get(), blocoD_.get(), blocoE_.get(),
                 blocoG_.get(), blocoK_.get(), blocoH_.get()}) {
            b->SetQtdLinhas(0);
        }
        ZeraBloco9();
        // Set last, so that a failure in a step above leaves the generation closed and a later
        // WriteBloco_0 raises its exception.
        inicializado_ = true;
    });
}

// Writes block 0 in one go. The opening step reports whether there is work to do; when the block
// is already written the method returns without adding entries a second time. By the time the
// entries below are added, those of 0000 and 0001 are already in the list.
void TFxSPEDFiscal::WriteBloco_0() {
    if (!EscreveAberturaBloco0()) {
        return;
    }
    Protegido([&] {
        TBloco_0& b = *bloco0_;
        // Stands outside the data test below, because 0002 is written even when block 0 has no
        // movement. An industrial taxpayer gets the entry for 01/2020 but not for 01/2019.
        if (dtIni_ >= Data(2020, 1, 1) && b.Registro0000().IND_ATIV == atIndustrial) {
            Novo9900(QStringLiteral("0002"), 1);
        }
        if (b.Registro0001().IND_MOV == imComDados) {
            if (b.Registro0005Count > 0) {
                Novo9900(QStringLiteral("0005"), b.Registro0005Count);
            }
            if (b.Registro0015Count > 0) {
                Novo9900(QStringLiteral("0015"), b.Registro0015Count);
            }
            // Listed with a fixed 1 whenever the block has data, without reading a tally.
            Novo9900(QStringLiteral("0100"), 1);
            // 0300, 0305, 0500 and 0600 are listed whenever they were written (block 0 writes
            // them from 07/2010 and 0600 always), so block 9 agrees with the file.
            Novos9900(ContagensBloco0(b));
        }
        // The closing record counts as one entry of its own, and has to be queued here to keep its
        // place after the other types of block 0.
        Novo9900(QStringLiteral("0990"), 1);
        b.WriteRegistro0990();
        b.WriteBuffer();
        b.Conteudo().clear();
        // The flag is set only after the flush, so an exception while writing never leaves the
        // block marked as written.
        b.SetGravado(true);
    });
}

// Adds the entries of a block to block 9: the opening record, then the types with a tally above 0.
// The tallies grow as lines are written, so call it after the block's opening step and once per
// block, or entries would be missing or doubled. The caller adds the closing entry.
void TFxSPEDFiscal::Entradas9900(const TBlocoEfd& bloco) {
    const QString letra = bloco.Letra();
    Novo9900(letra + QStringLiteral("001"), 1);
    // Without movement the opening entry is the only one added here, giving for example C001=1
    // followed by the caller's C990=1.
    if (bloco.Abertura().IND_MOV == imComDados) {
        if (letra == QLatin1String("K") && bloco0_->Registro0000().COD_VER >= vlVersao116) {
            Novo9900(QStringLiteral("K010"), 1);
        }
        for (const Entrada9900& e : EntradasDoBloco(letra[0])) {
            QString registro = QString::fromLatin1(e.registro);
            // A type with a borrowed tally is listed under its own name with the count of the
            // other: three C810 lines give C815=3.
            int quantidade = bloco.Contagem(e.tally ? QString::fromLatin1(e.tally) : registro);
            // These two are listed even with a tally of 0, so a block E opened with data but
            // without records yields E100=0 and E110=0.
            bool sempre = registro == QLatin1String("E100") || registro == QLatin1String("E110");
            if (quantidade > 0 || sempre) {
                Novo9900(registro, quantidade);
            }
        }
    }
}

// The opening step, the closing step and the flush of a block without steps of its own, or
// only its written flag when its period condition fails.
void TFxSPEDFiscal::EscreveBlocoSimples(TBlocoEfd& bloco, bool escrever) {
    if (escrever) {
        bloco.WriteAbertura();
        // Needs the tallies filled by WriteAbertura just above, and must precede the closing entry
        // on the next line.
        Entradas9900(bloco);
        Novo9900(bloco.Letra() + QStringLiteral("990"), 1);
        bloco.WriteFechamento();
        bloco.WriteBuffer();
    }
    bloco.Conteudo().clear();
    // Set for a skipped block too. Otherwise the next block would find it unwritten and call it
    // again.
    bloco.SetGravado(true);
}

void TFxSPEDFiscal::WriteBloco_B() {
    if (blocoB_->Gravado()) {
        return;
    }
    Protegido([&] {
        // WriteBloco_0 is also what raises the exception when no generation is open, so a block
        // called too early fails through this chain.
        if (!bloco0_->Gravado()) {
            WriteBloco_0();
        }
        // Block B exists from 01/2019. For 12/2018 it is only marked as written, with no lines and
        // no 9900 entries.
        EscreveBlocoSimples(*blocoB_, dtIni_ >= Data(2019, 1, 1));
    });
}

// Can be called several times with FechaBloco false, so a large month can be written in parts:
// fill records, write, fill again. The tallies and the line count add up over the passes, and the
// last pass, with true, queues the entries and writes C990.
void TFxSPEDFiscal::WriteBloco_C(bool FechaBloco) {
    if (blocoC_->Gravado()) {
        return;
    }
    Protegido([&] {
        if (!blocoB_->Gravado()) {
            WriteBloco_B();
        }
        TBloco_C& c = *blocoC_;
        c.WriteRegistroC001();
        // A block without movement is closed at once, whatever the caller asked, since no further
        // pass can add records to it.
        bool fecha = FechaBloco || c.RegistroC001().IND_MOV == imSemDados;
        if (fecha) {
            // Only the closing pass queues entries. Doing so on each pass would list C001 and the
            // other types repeatedly, with partial counts.
            Entradas9900(c);
            Novo9900(QStringLiteral("C990"), 1);
            c.WriteRegistroC990();
        }
        c.WriteBuffer();
        c.Conteudo().clear();
        // While the block stays open the flag is false, which is what lets the next pass get
        // beyond the guard at the top.
        c.SetGravado(fecha);
    });
}

void TFxSPEDFiscal::WriteBloco_D() {
    if (blocoD_->Gravado()) {
        return;
    }
    Protegido([&] {
        // Closes a block C left open by earlier partial passes, because nothing can be added to it
        // once block D begins.
        if (!blocoC_->Gravado()) {
            WriteBloco_C(true);
        }
        EscreveBlocoSimples(*blocoD_, true);
    });
}

void TFxSPEDFiscal::WriteBloco_E() {
    if (blocoE_->Gravado()) {
        return;
    }
    Protegido([&] {
        if (!blocoD_->Gravado()) {
            WriteBloco_D();
        }
        // Block E has no period condition. Without data it still yields its opening and closing
        // records.
        EscreveBlocoSimples(*blocoE_, true);
    });
}

void TFxSPEDFiscal::WriteBloco_G() {
    if (blocoG_->Gravado()) {
        return;
    }
    Protegido([&] {
        if (!blocoE_->Gravado()) {
            WriteBloco_E();
        }
        // Block G exists from 01/2011. In 12/2010 it is marked as written and adds nothing to the
        // file.
        EscreveBlocoSimples(*blocoG_, dtIni_ >= Data(2011, 1, 1));
    });
}

void TFxSPEDFiscal::WriteBloco_H() {
    if (blocoH_->Gravado()) {
        return;
    }
    Protegido([&] {
        if (!blocoG_->Gravado()) {
            WriteBloco_G();
        }
        EscreveBlocoSimples(*blocoH_, true);
    });
}

// Block H comes before K in the file, so this step asks for H first.
void TFxSPEDFiscal::WriteBloco_K() {
    if (blocoK_->Gravado()) {
        return;
    }
    Protegido([&] {
        if (!blocoH_->Gravado()) {
            WriteBloco_H();
        }
        // Block K is written from 01/2016, so a period in 06/2015 has no K001 or K990.
        EscreveBlocoSimples(*blocoK_, dtIni_ >= Data(2016, 1, 1));
    });
}

// Last block before the totals. Its letter is the digit 1, so its entries run from 1001 to 1990.
void TFxSPEDFiscal::WriteBloco_1() {
    if (bloco1_->Gravado()) {
        return;
    }
    Protegido([&] {
        if (!blocoK_->Gravado()) {
            WriteBloco_K();
        }
        EscreveBlocoSimples(*bloco1_, true);
    });
}

// Closes the file. The 9900 list must be complete before it is written, because the records of
// block 9 list themselves as well, and the total in 9999 needs the line counts of the blocks
// before it.
void TFxSPEDFiscal::WriteBloco_9() {
    if (bloco9_->Gravado()) {
        return;
    }
    Protegido([&] {
        if (!bloco1_->Gravado()) {
            WriteBloco_1();
        }
        TBloco_9& b = *bloco9_;
        Novo9900(QStringLiteral("9001"), 1);
        b.WriteRegistro9001();
        // Queued with 0 because the number of 9900 lines is known only once this entry is itself
        // in the list.
        Novo9900(QStringLiteral("9900"), 0);
        TRegistro9900* de9900 = b.Registro9900().Ultimo();
        // Count() already includes this entry, and the 2 stands for the entries of 9990 and 9999
        // added next. A file without data has 21 entries at this point, so the value is 23.
        de9900->QTD_REG_BLC = b.Registro9900().Count() + 2;
        Novo9900(QStringLiteral("9990"), 1);
        Novo9900(QStringLiteral("9999"), 1);
        b.WriteRegistro9900();
        b.WriteRegistro9990();
        // The line count of block 9 must be final by now. It includes the 9999 line still to be
        // written: 9001, 23 lines of 9900, 9990 and 9999 make 26.
        int total =
            b.Registro9999().QTD_LIN + bloco0_->Registro0990().QTD_LIN_0 + bloco1_->QtdLinhas();
        if (blocoB_->DT_INI() >= Data(2019, 1, 1)) {
            total += blocoB_->QtdLinhas();
        }
        total += blocoC_->QtdLinhas() + blocoD_->QtdLinhas() + blocoE_->QtdLinhas();
        if (blocoG_->DT_INI() >= Data(2011, 1, 1)) {
            total += blocoG_->QtdLinhas();
        }
        if (blocoK_->DT_INI() >= Data(2015, 1, 1)) {
            total += blocoK_->QtdLinhas();
        }
        total += blocoH_->QtdLinhas() + b.Registro9990().QTD_LIN_9;
        // For a 2023 file without data: 3 lines in block 0, 2 in each of eight blocks and 26 in
        // block 9 make 45.
        b.Registro9999().QTD_LIN = total;
        b.WriteRegistro9999();
        b.WriteBuffer();
        b.Conteudo().clear();
        b.SetGravado(true);
        // Block 9 ends the file: it replaces the chosen file now.
        saida_.Concluir();
    });
}

// Also finishes a generation the caller began, since blocks already written return at once. The
// exception is passed on after the cleanup, so the caller still learns of the failure.
void TFxSPEDFiscal::SaveFileTXT() {
    try {
        IniciaGeracao();
        WriteBloco_0();
        WriteBloco_B();
        // The true closes block C even if earlier calls wrote it in parts.
        WriteBloco_C(true);
        WriteBloco_D();
        WriteBloco_E();
        WriteBloco_G();
        WriteBloco_H();
        WriteBloco_K();
        WriteBloco_1();
        WriteBloco_9();
    } catch (...) {
        Falhou();
        CancelaGeracao();
        fxTxt_->Conteudo().clear();
        throw;
    }
    // Also run on success, to empty the blocks for the next period. The file was completed by
    // WriteBloco_9, so discarding the output no longer removes it.
    CancelaGeracao();
    fxTxt_->Conteudo().clear();
}

// Ends a generation at whatever point it is. Settings and event handlers are not reset here, only
// the records and the unfinished output.
void TFxSPEDFiscal::CancelaGeracao() {
    for (TFxSPED* b : Blocos()) {
        b->LimpaRegistros();
    }
    saida_.Descartar();
    // Lets the next IniciaGeracao run its steps again. Left true, it would return at once and no
    // new output would be started.
    inicializado_ = false;
}

}  // namespace tools::sped::efd
