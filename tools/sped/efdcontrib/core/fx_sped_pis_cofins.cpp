#include "tools/sped/efdcontrib/core/fx_sped_pis_cofins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <filesystem>

#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efdcontrib/core/epc_conversoes.h"

namespace tools::sped::efdcontrib {

using platform::base::TDateTimeToDate;
using tools::sped::efd::Data;
using tools::sped::efd::DataCurta;
using tools::sped::efd::TRegistro9900;

namespace {}  // namespace

TFxSPEDPisCofins::TFxSPEDPisCofins() : TComponenteSpedDe(false) {
    bloco0_ = std::make_unique<TBloco_0>();
    blocoA_ = std::make_unique<TBloco_A>();
    blocoC_ = std::make_unique<TBloco_C>();
    blocoD_ = std::make_unique<TBloco_D>();
    blocoF_ = std::make_unique<TBloco_F>();
    blocoI_ = std::make_unique<TBloco_I>();
    blocoM_ = std::make_unique<TBloco_M>();
    blocoP_ = std::make_unique<TBloco_P>();
    bloco1_ = std::make_unique<TBloco_1>();
    // The blocks between 0 and 9 start out as having no data and get a plain pointer to block 0,
    // which this object keeps owning.
    for (TBlocoEpc* b : BlocosIntermediarios()) {
        b->Abertura().IND_MOV = imSemDados;
        b->SetBloco_0(bloco0_.get());
    }
    // The current date comes through a callable, read when a generation starts.
    hoje_ = [] { return QDate::currentDate(); };
    ConfiguraPadrao();
    // Keeps a reference to block C, so block C must exist before it and must not be replaced
    // afterwards.
    eventsBlocoC_ = std::make_unique<TEventsBloco_C>(*blocoC_);
}

// Removes the side file of block C when a generation was left half done.
TFxSPEDPisCofins::~TFxSPEDPisCofins() {
    DescartaSpool();
}

// An empty name means there is no side file, so calling this twice does no harm.
void TFxSPEDPisCofins::DescartaSpool() {
    if (!spoolC_.isEmpty()) {
        QFile::remove(spoolC_);
        spoolC_.clear();
    }
}

// Moves the block C text gathered so far from its side file to the end of the output, then sends
// further writes of block C straight to the output. When the copy fails it raises before the side
// file is dropped, so the name stays set for the later clean-up.
void TFxSPEDPisCofins::AnexaSpool() {
    QFile origem(spoolC_);
    QFile destino(saida_.NomeTemporario());
    // A side file that is not on disk counts as empty: there is nothing to copy, but block C still
    // has to be pointed back at the output.
    if (origem.exists()) {
        // The second open is not tried when the first fails, so whether the source is open tells
        // which of the two files gives the error text.
        if (!origem.open(QIODevice::ReadOnly) ||
            !destino.open(QIODevice::WriteOnly | QIODevice::Append)) {
            throw EFxSPEDPisCofinsException(
                QStringLiteral("Não foi possível copiar o bloco C para o arquivo \"%1\": %2")
                    .arg(saida_.NomeTemporario(),
                         origem.isOpen() ? destino.errorString() : origem.errorString()));
        }
        while (!origem.atEnd()) {
            // Copies at most 1 MiB at a time so that memory use does not grow with the block: a
            // file of 2.5 MiB takes three reads.
            const QByteArray parte = origem.read(1 << 20);
            // An empty read can be the plain end of the file; it is a failure when the file also
            // reports an error.
            if (parte.isEmpty() && origem.error() != QFileDevice::NoError) {
                throw EFxSPEDPisCofinsException(origem.errorString());
            }
            if (destino.write(parte) != parte.size()) {
                throw EFxSPEDPisCofinsException(
                    QStringLiteral("Não foi possível copiar o bloco C para o arquivo \"%1\": %2")
                        .arg(saida_.NomeTemporario(), destino.errorString()));
            }
        }
        // Pushes out what QFile still buffers, so that a full disk is noticed before the source is
        // deleted.
        if (!destino.flush()) {
            throw EFxSPEDPisCofinsException(destino.errorString());
        }
    }
    // Closed first, since some systems refuse to delete an open file.
    origem.close();
    DescartaSpool();
    blocoC_->SetNomeArquivo(saida_.NomeTemporario());
}

QList<TFxSPED*> TFxSPEDPisCofins::Blocos() const {
    return {bloco0_.get(), blocoA_.get(), blocoC_.get(), blocoD_.get(), blocoF_.get(),
            blocoI_.get(), blocoM_.get(), blocoP_.get(), bloco1_.get(), bloco9_.get()};
}

// The blocks that share the TBlocoEpc interface. Blocks 0 and 9 keep their line counts in records
// of their own and are handled apart.
QList<TBlocoEpc*> TFxSPEDPisCofins::BlocosIntermediarios() const {
    return {blocoA_.get(), blocoC_.get(), blocoD_.get(), blocoF_.get(),
            blocoI_.get(), blocoM_.get(), blocoP_.get(), bloco1_.get()};
}

// Starts a generation once; further calls return at once until CancelaGeracao clears the flag.
void TFxSPEDPisCofins::IniciaGeracao() {
    if (inicializado_) {
        return;
    }
    ChecaInicio();
    Protegido([&] {
        DescartaSpool();
        saida_.Iniciar(path_, arquivo_);
        fxTxt_->SetNomeArquivo(saida_.NomeTemporario());
        fxTxt_->Conteudo().clear();
        PreparaBlocos(true);
        ChecagensIniciais(hoje_());
        bloco0_->Registro0990().QTD_LIN_0 = 0;
        for (TBlocoEpc* b : BlocosIntermediarios()) {
            b->SetQTD_LIN(0);
        }
        ZeraBloco9();
        // Set last, so a step that raises leaves the generation not started and the next call runs
        // them all again.
        inicializado_ = true;
    });
}

void TFxSPEDPisCofins::Abre(TBlocoEpc& bloco) {
    bloco.WriteAbertura();
}

// Registers the 9900 counts of the block before writing its closing record: one opening, one
// closing and, when the block has data, its other records. Block C gives C001 and C990.
void TFxSPEDPisCofins::Fecha(TBlocoEpc& bloco) {
    const QString letra(bloco.Letra());
    Novo9900(letra + QStringLiteral("001"), 1);
    if (bloco.Abertura().IND_MOV == imComDados) {
        Novos9900(bloco.Contagens());
    }
    Novo9900(letra + QStringLiteral("990"), 1);
    bloco.WriteFechamento();
}

// Sends the text in memory to the block's file and empties it, so the next call does not write it
// twice. Passing false for gravado leaves the block open for more records.
void TFxSPEDPisCofins::Grava(TFxSPED& bloco, bool gravado) {
    bloco.WriteBuffer();
    bloco.Conteudo().clear();
    bloco.SetGravado(gravado);
}

void TFxSPEDPisCofins::EscreveBloco(TBlocoEpc& bloco) {
    Abre(bloco);
    Fecha(bloco);
    Grava(bloco, true);
}

void TFxSPEDPisCofins::WriteBloco_0() {
    if (!EscreveAberturaBloco0()) {
        return;
    }
    Protegido([&] {
        TBloco_0& b = *bloco0_;
        if (b.Registro0001().IND_MOV == imComDados) {
            Novos9900(b.Contagens());
        }
        Novo9900(QStringLiteral("0990"), 1);
        b.WriteRegistro0990();
        Grava(b, true);
    });
}

// May be called several times with FechaBloco false to write the records in portions. Block C
// closes it with true before writing anything of its own.
void TFxSPEDPisCofins::WriteBloco_A(bool FechaBloco) {
    if (blocoA_->Gravado()) {
        return;
    }
    WriteBloco_0();
    Protegido([&] {
        Abre(*blocoA_);
        // A block without data is closed whatever the caller asked, as no records are to follow.
        const bool fecha = FechaBloco || blocoA_->Abertura().IND_MOV == imSemDados;
        if (fecha) {
            Fecha(*blocoA_);
        }
        Grava(*blocoA_, fecha);
    });
}

// Writes block C records to a side file, so they can leave memory while the blocks before C are
// still unwritten. It never closes the block; WriteBloco_C does that.
void TFxSPEDPisCofins::SpoolBloco_C() {
    if (blocoC_->Gravado()) {
        return;
    }
    ChecaIniciada();
    Protegido([&] {
        // The first call picks the name and removes a leftover file of that name; later calls add
        // to the same file.
        if (spoolC_.isEmpty()) {
            spoolC_ = saida_.NomeTemporario() + QStringLiteral(".bloco_c");
            QFile::remove(spoolC_);
            blocoC_->SetNomeArquivo(spoolC_);
        }
        Abre(*blocoC_);
        Grava(*blocoC_, false);
    });
}

void TFxSPEDPisCofins::WriteBloco_C(bool FechaBloco) {
    if (blocoC_->Gravado()) {
        return;
    }
    // Block A must be complete in the output before the side file is appended behind it.
    WriteBloco_A(true);
    Protegido([&] {
        // The spooled records were added earlier than those still in memory, so they go first.
        if (!spoolC_.isEmpty()) {
            AnexaSpool();
        }
        Abre(*blocoC_);
        const bool fecha = FechaBloco || blocoC_->Abertura().IND_MOV == imSemDados;
        if (fecha) {
            Fecha(*blocoC_);
        }
        Grava(*blocoC_, fecha);
    });
}

void TFxSPEDPisCofins::WriteBloco_D() {
    if (blocoD_->Gravado()) {
        return;
    }
    WriteBloco_C(true);
    Protegido([&] { EscreveBloco(*blocoD_); });
}

void TFxSPEDPisCofins::WriteBloco_F() {
    if (blocoF_->Gravado()) {
        return;
    }
    WriteBloco_D();
    Protegido([&] { EscreveBloco(*blocoF_); });
}

void TFxSPEDPisCofins::WriteBloco_I() {
    // Periods starting before 2014 have no block I: with a start of 31 December 2013 nothing is
    // written, not even the blocks before it.
    if (dtIni_ < Data(2014, 1, 1) || blocoI_->Gravado()) {
        return;
    }
    WriteBloco_F();
    Protegido([&] { EscreveBloco(*blocoI_); });
}

void TFxSPEDPisCofins::WriteBloco_M() {
    if (blocoM_->Gravado()) {
        return;
    }
    WriteBloco_F();
    Protegido([&] { EscreveBloco(*blocoM_); });
}

void TFxSPEDPisCofins::WriteBloco_P() {
    if (blocoP_->Gravado()) {
        return;
    }
    // The blocks before P come first, also when P itself stays out of the file.
    WriteBloco_M();
    // Block P enters for periods starting before 2025, and then if block 0 has a 0145 record or P
    // has no data. A period of December 2024 with P data but no 0145 leaves it out.
    const bool escreve = dtIni_ < Data(2025, 1, 1) && (bloco0_->Registro0145Count() != 0 ||
                                                       blocoP_->Abertura().IND_MOV == imSemDados);
    if (!escreve) {
        // Marked as written although left out, so that later calls do not decide again.
        blocoP_->SetGravado(true);
        return;
    }
    Protegido([&] { EscreveBloco(*blocoP_); });
}

void TFxSPEDPisCofins::WriteBloco_1() {
    if (bloco1_->Gravado()) {
        return;
    }
    WriteBloco_P();
    Protegido([&] { EscreveBloco(*bloco1_); });
}

void TFxSPEDPisCofins::WriteBloco_9() {
    if (bloco9_->Gravado()) {
        return;
    }
    WriteBloco_1();
    Protegido([&] {
        TBloco_9& b = *bloco9_;
        Novo9900(QStringLiteral("9001"), 1);
        b.WriteRegistro9001();
        Novo9900(QStringLiteral("9900"), 0);
        // The count already includes the 9900 entry just added; the 2 stands for the entries of
        // 9990 and 9999 added next. With 20 entries before it, the count is 21 and the value 23.
        // Another entry added after this line would need a larger number.
        b.Registro9900().Ultimo()->QTD_REG_BLC = b.Registro9900().Count() + 2;
        Novo9900(QStringLiteral("9990"), 1);
        Novo9900(QStringLiteral("9999"), 1);
        b.WriteRegistro9900();
        b.WriteRegistro9990();
        int total = b.Registro9999().QTD_LIN;
        // Raises when the sum passes the range of int, where a plain signed addition would be
        // undefined: 2147483647 plus 1 stops the file.
        const auto somar = [&total](int linhas) {
            if (__builtin_add_overflow(total, linhas, &total)) {
                throw EFxSPEDPisCofinsException(
                    QStringLiteral("O total de linhas do arquivo excede o limite do registro "
                                   "9999."));
            }
        };
        somar(bloco0_->Registro0990().QTD_LIN_0);
        somar(bloco1_->QTD_LIN());
        somar(blocoA_->QTD_LIN());
        somar(blocoC_->QTD_LIN());
        somar(blocoD_->QTD_LIN());
        somar(blocoF_->QTD_LIN());
        if (dtIni_ >= Data(2014, 1, 1)) {
            somar(blocoI_->QTD_LIN());
        }
        somar(blocoM_->QTD_LIN());
        somar(blocoP_->QTD_LIN());
        somar(b.Registro9990().QTD_LIN_9);
        b.Registro9999().QTD_LIN = total;
        b.WriteRegistro9999();
        Grava(b, true);
        // Block 9 ends the file: it replaces the chosen file now.
        saida_.Concluir();
    });
}

void TFxSPEDPisCofins::SaveFileTXT() {
    try {
        IniciaGeracao();
        WriteBloco_0();
        // Passing true when there is data closes the block here; without data the block closes by
        // itself, so both A and C end up closed.
        WriteBloco_A(blocoA_->Abertura().IND_MOV == imComDados);
        WriteBloco_C(blocoC_->Abertura().IND_MOV == imComDados);
        const auto comDados = [](const TBlocoEpc& b) { return b.Abertura().IND_MOV == imComDados; };
        if (comDados(*blocoD_)) {
            WriteBloco_D();
        }
        if (comDados(*blocoF_)) {
            WriteBloco_F();
        }
        if (comDados(*blocoI_)) {
            WriteBloco_I();
        }
        if (comDados(*blocoM_)) {
            WriteBloco_M();
        }
        if (comDados(*blocoP_)) {
            WriteBloco_P();
        }
        if (comDados(*bloco1_)) {
            WriteBloco_1();
        }
        // Pulls in, through the chain, the blocks skipped above for having no data, apart from
        // block I.
        WriteBloco_9();
    } catch (...) {
        // Any failure marks the generation as failed, drops the temporary output and the records,
        // and passes the same exception on.
        Falhou();
        CancelaGeracao();
        throw;
    }
    // Runs after success too: the records are cleared and the next call starts a new file.
    CancelaGeracao();
}

void TFxSPEDPisCofins::LimpaRegistros() {
    for (TFxSPED* b : Blocos()) {
        b->LimpaRegistros();
    }
    for (TBlocoEpc* b : BlocosIntermediarios()) {
        // Without records the blocks must again announce themselves as having no data, or the next
        // file would open them as filled.
        b->Abertura().IND_MOV = imSemDados;
    }
}

void TFxSPEDPisCofins::CancelaGeracao() {
    DescartaSpool();
    LimpaRegistros();
    fxTxt_->Conteudo().clear();
    saida_.Descartar();
    inicializado_ = false;
}

}  // namespace tools::sped::efdcontrib
