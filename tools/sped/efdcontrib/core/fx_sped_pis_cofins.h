#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "tools/sped/efd/core/bloco_9.h"
#include "tools/sped/efd/core/componente_sped.h"
#include "tools/sped/efdcontrib/core/bloco_0.h"
#include "tools/sped/efdcontrib/core/bloco_1.h"
#include "tools/sped/efdcontrib/core/bloco_a.h"
#include "tools/sped/efdcontrib/core/bloco_c.h"
#include "tools/sped/efdcontrib/core/bloco_d.h"
#include "tools/sped/efdcontrib/core/bloco_epc.h"
#include "tools/sped/efdcontrib/core/bloco_f.h"
#include "tools/sped/efdcontrib/core/bloco_i.h"
#include "tools/sped/efdcontrib/core/bloco_m.h"
#include "tools/sped/efdcontrib/core/bloco_p.h"
#include "tools/sped/efdcontrib/core/epc_conversoes.h"

namespace tools::sped::efdcontrib {

using tools::sped::TErrorEvent;
using tools::sped::TFxTXTClass;
// Block 9 has the same records in both SPED files.
using tools::sped::efd::TBloco_9;

// The EFD Contribuições file: owns one writer per block, hands them its settings, writes them
// in the order 0, A, C, D, F, I, M, P, 1, 9 (each block appended behind the previous ones),
// lists every record type in block 9 and closes the file. The lines go to a temporary file in
// the target folder that replaces the chosen file only when block 9 is written; a failure, a
// cancel or the component's end before that removes it and leaves an older file untouched.
// An empty folder, delimiter or mask is kept as it is.
class TFxSPEDPisCofins
    : public tools::sped::efd::TComponenteSpedDe<EFxSPEDPisCofinsException, TBloco_0> {
public:
    TFxSPEDPisCofins();
    ~TFxSPEDPisCofins() override;

    // The day the initial checks take as today.
    void SetRelogio(std::function<QDate()> hoje) { hoje_ = std::move(hoje); }

    TBloco_A& Bloco_A() const { return *blocoA_; }
    TBloco_C& Bloco_C() const { return *blocoC_; }
    TBloco_D& Bloco_D() const { return *blocoD_; }
    TBloco_F& Bloco_F() const { return *blocoF_; }
    TBloco_I& Bloco_I() const { return *blocoI_; }
    TBloco_M& Bloco_M() const { return *blocoM_; }
    TBloco_P& Bloco_P() const { return *blocoP_; }
    TBloco_1& Bloco_1() const { return *bloco1_; }
    TEventsBloco_C& EventsBloco_C() const { return *eventsBlocoC_; }

    // Opens a generation (nothing when one is open): checks the period and the name, starts
    // the temporary output file, gives every block its name and chunk size, runs the initial
    // checks through OnError and sets the line counts to 0.
    void IniciaGeracao();
    void WriteBloco_0();
    // Blocks A and C may be written in parts: with FechaBloco false the lines so far go to
    // the file and the block stays open.
    void WriteBloco_A(bool FechaBloco);
    void WriteBloco_C(bool FechaBloco);
    // Block C in parts while block 0 is still growing (accounts named by block C items): the
    // lines so far go to a spool file of the generation. Closing block C writes blocks 0 and
    // A first, then the spooled lines, then the rest of C; the file and its counts are those
    // of a one-pass write.
    void SpoolBloco_C();
    void WriteBloco_D();
    void WriteBloco_F();
    // Nothing for a period before 2014.
    void WriteBloco_I();
    void WriteBloco_M();
    // Once per file: when block 0 wrote a 0145 or P001 has no data; never for a period from
    // 2025, whose layout has no block P.
    void WriteBloco_P();
    void WriteBloco_1();
    // Writes the blocks not written yet, block 9 and completes the file.
    void WriteBloco_9();
    // The whole file; afterwards, also after a failure, every block is emptied.
    void SaveFileTXT();
    // Empties every block, drops the unfinished file and ends the generation.
    void CancelaGeracao();
    // Every block emptied, the opening records A001 to 1001 back to "without data".
    void LimpaRegistros();

private:
    QList<TFxSPED*> Blocos() const override;  // 0, A, C, D, F, I, M, P, 1, 9
    void DescartaAoFalhar() override { DescartaSpool(); }
    QList<TBlocoEpc*> BlocosIntermediarios() const;  // A, C, D, F, I, M, P, 1
    void Abre(TBlocoEpc& bloco);
    void Fecha(TBlocoEpc& bloco);
    void Grava(TFxSPED& bloco, bool gravado);
    void EscreveBloco(TBlocoEpc& bloco);
    void DescartaSpool();
    void AnexaSpool();

    QString spoolC_;
    std::function<QDate()> hoje_;
    std::unique_ptr<TBloco_A> blocoA_;
    std::unique_ptr<TBloco_C> blocoC_;
    std::unique_ptr<TBloco_D> blocoD_;
    std::unique_ptr<TBloco_F> blocoF_;
    std::unique_ptr<TBloco_I> blocoI_;
    std::unique_ptr<TBloco_M> blocoM_;
    std::unique_ptr<TBloco_P> blocoP_;
    std::unique_ptr<TBloco_1> bloco1_;
    std::unique_ptr<TEventsBloco_C> eventsBlocoC_;
};

}  // namespace tools::sped::efdcontrib
