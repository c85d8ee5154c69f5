#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "tools/sped/efd/core/bloco_9.h"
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
#include "tools/sped/txt/core/arquivo_geracao.h"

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
class TFxSPEDPisCofins {
public:
    TFxSPEDPisCofins();
    ~TFxSPEDPisCofins();
    TFxSPEDPisCofins(const TFxSPEDPisCofins&) = delete;
    TFxSPEDPisCofins& operator=(const TFxSPEDPisCofins&) = delete;

    const QString& Path() const { return path_; }
    // The trimmed folder with a final separator; an empty one stays empty.
    void SetPath(const QString& valor);
    const QString& Arquivo() const { return arquivo_; }
    // Keeps the file name only; a folder part of the value goes to Path.
    void SetArquivo(const QString& valor);
    int LinhasBuffer() const { return fxTxt_->LinhasBuffer(); }
    void SetLinhasBuffer(int valor) { fxTxt_->SetLinhasBuffer(valor); }
    const QString& Delimitador() const { return delimitador_; }
    void SetDelimitador(const QString& valor);
    bool ReplaceDelimitador() const { return replaceDelimitador_; }
    void SetReplaceDelimitador(bool valor);
    bool TrimString() const { return trimString_; }
    void SetTrimString(bool valor);
    const QString& CurMascara() const { return curMascara_; }
    void SetCurMascara(const QString& valor);
    const TErrorEvent& OnError() const { return onError_; }
    void SetOnError(TErrorEvent valor);
    TDateTime DT_INI() const { return dtIni_; }
    void SetDT_INI(TDateTime valor);
    TDateTime DT_FIN() const { return dtFin_; }
    void SetDT_FIN(TDateTime valor);
    // The day the initial checks take as today.
    void SetRelogio(std::function<QDate()> hoje) { hoje_ = std::move(hoje); }
    // The text object's line list; it stays empty, as every block keeps its own lines.
    const QStringList& Conteudo() const { return fxTxt_->Conteudo(); }

    TBloco_0& Bloco_0() const { return *bloco0_; }
    TBloco_A& Bloco_A() const { return *blocoA_; }
    TBloco_C& Bloco_C() const { return *blocoC_; }
    TBloco_D& Bloco_D() const { return *blocoD_; }
    TBloco_F& Bloco_F() const { return *blocoF_; }
    TBloco_I& Bloco_I() const { return *blocoI_; }
    TBloco_M& Bloco_M() const { return *blocoM_; }
    TBloco_P& Bloco_P() const { return *blocoP_; }
    TBloco_1& Bloco_1() const { return *bloco1_; }
    TBloco_9& Bloco_9() const { return *bloco9_; }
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

    bool Inicializado() const { return inicializado_; }

private:
    QList<TFxSPED*> Blocos() const;                  // 0, A, C, D, F, I, M, P, 1, 9
    QList<TBlocoEpc*> BlocosIntermediarios() const;  // A, C, D, F, I, M, P, 1
    void Novo9900(const QString& registro, int quantidade);
    void Abre(TBlocoEpc& bloco);
    void Fecha(TBlocoEpc& bloco);
    void Grava(TFxSPED& bloco, bool gravado);
    void EscreveBloco(TBlocoEpc& bloco);
    void Falhou();
    void DescartaSpool();
    void AnexaSpool();
    template <class F>
    void Protegido(F passo);

    std::unique_ptr<TFxTXTClass> fxTxt_;
    tools::sped::ArquivoGeracao saida_;
    QString spoolC_;
    QString arquivo_;
    bool inicializado_ = false;
    TErrorEvent onError_;
    TDateTime dtIni_ = 0;
    TDateTime dtFin_ = 0;
    QString path_;
    QString delimitador_;
    bool replaceDelimitador_ = false;
    bool trimString_ = false;
    QString curMascara_;
    std::function<QDate()> hoje_;
    std::unique_ptr<TBloco_0> bloco0_;
    std::unique_ptr<TBloco_A> blocoA_;
    std::unique_ptr<TBloco_C> blocoC_;
    std::unique_ptr<TBloco_D> blocoD_;
    std::unique_ptr<TBloco_F> blocoF_;
    std::unique_ptr<TBloco_I> blocoI_;
    std::unique_ptr<TBloco_M> blocoM_;
    std::unique_ptr<TBloco_P> blocoP_;
    std::unique_ptr<TBloco_1> bloco1_;
    std::unique_ptr<TBloco_9> bloco9_;
    std::unique_ptr<TEventsBloco_C> eventsBlocoC_;
};

}  // namespace tools::sped::efdcontrib
