#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "tools/sped/efd/core/bloco_0.h"
#include "tools/sped/efd/core/bloco_1.h"
#include "tools/sped/efd/core/bloco_9.h"
#include "tools/sped/efd/core/bloco_b.h"
#include "tools/sped/efd/core/bloco_c.h"
#include "tools/sped/efd/core/bloco_d.h"
#include "tools/sped/efd/core/bloco_e.h"
#include "tools/sped/efd/core/componente_sped.h"
#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/efdicmsipi/core/bloco_g.h"
#include "tools/sped/efdicmsipi/core/bloco_h.h"
#include "tools/sped/efdicmsipi/core/bloco_k.h"
#include "tools/sped/efdicmsipi/core/eventos_blocos.h"

namespace tools::sped::efd {

using tools::sped::TErrorEvent;
using tools::sped::TFxTXTClass;

class TEventsBloco_0 : public TEventosBloco {
public:
    explicit TEventsBloco_0(TFxSPEDFiscal* owner, TBloco_0& b);
    EventoRepassado OnBeforeWriteRegistro0000, OnBeforeWriteRegistro0200, OnBeforeWriteRegistro0206,
        OnBeforeWriteRegistro0500, OnBeforeWriteRegistro0600, OnBeforeWriteRegistro0990;
    EventoRepassado OnWriteRegistro0000, OnWriteRegistro0200, OnWriteRegistro0206,
        OnWriteRegistro0500, OnWriteRegistro0600, OnWriteRegistro0990;
    EventoRepassado OnAfterWriteRegistro0000, OnAfterWriteRegistro0200, OnAfterWriteRegistro0206,
        OnAfterWriteRegistro0500, OnAfterWriteRegistro0600, OnAfterWriteRegistro0990;
};

// Block B has no events.
class TEventsBloco_B : public TEventosBloco {
public:
    explicit TEventsBloco_B(TFxSPEDFiscal* owner);
};

// The write events of block C: C111, C120, C170, C465, C470 and C510 with Before, On and
// After; C460 with its line event only.
class TEventsBloco_C : public TEventosBloco {
public:
    explicit TEventsBloco_C(TFxSPEDFiscal* owner, TBloco_C& b);
    EventoRepassado OnBeforeWriteRegistroC111, OnBeforeWriteRegistroC120, OnBeforeWriteRegistroC170,
        OnBeforeWriteRegistroC470, OnBeforeWriteRegistroC465, OnBeforeWriteRegistroC510;
    EventoRepassado OnWriteRegistroC111, OnWriteRegistroC120, OnWriteRegistroC170,
        OnWriteRegistroC460, OnWriteRegistroC465, OnWriteRegistroC470, OnWriteRegistroC510;
    EventoRepassado OnAfterWriteRegistroC111, OnAfterWriteRegistroC120, OnAfterWriteRegistroC170,
        OnAfterWriteRegistroC465, OnAfterWriteRegistroC470, OnAfterWriteRegistroC510;
};

// The check hook of block C's goods documents.
class TChecksBloco_C : public TEventosBloco {
public:
    explicit TChecksBloco_C(TFxSPEDFiscal* owner, TBloco_C& b);
    TratadorRepassado<TCheckRegistroEvent> OnCheckRegistroC100;
};

class TEventsBloco_D : public TEventosBloco {
public:
    explicit TEventsBloco_D(TFxSPEDFiscal* owner, TBloco_D& b);
    EventoRepassado OnBeforeWriteRegistroD100, OnBeforeWriteRegistroD110, OnBeforeWriteRegistroD510;
    EventoRepassado OnWriteRegistroD100, OnWriteRegistroD110, OnWriteRegistroD510;
    EventoRepassado OnAfterWriteRegistroD100, OnAfterWriteRegistroD110, OnAfterWriteRegistroD510;
};

class TEventsBloco_E : public TEventosBloco {
public:
    explicit TEventsBloco_E(TFxSPEDFiscal* owner, TBloco_E& b);
    EventoRepassado OnBeforeWriteRegistroE990;
    EventoRepassado OnWriteRegistroE990;
    EventoRepassado OnAfterWriteRegistroE990;
};

// The EFD ICMS/IPI file: owns one writer per block, hands them its settings, writes them in
// the order 0, B, C, D, E, G, H, K, 1, 9 (each block appended behind the previous ones), lists
// every record type in block 9 and closes the file. The lines go to a temporary file in the
// target folder that replaces the chosen file only when block 9 is written; a failure, a
// cancel or the component's end before that removes it and leaves an older file untouched.
// An empty folder, delimiter or mask raises "Campo não pode ser vazio!".
class TFxSPEDFiscal : public TComponenteSpedDe<EFxSPEDFiscalException, TBloco_0> {
public:
    TFxSPEDFiscal();
    ~TFxSPEDFiscal() override;

    TBloco_1& Bloco_1() const { return *bloco1_; }
    TBloco_B& Bloco_B() const { return *blocoB_; }
    TBloco_C& Bloco_C() const { return *blocoC_; }
    TBloco_D& Bloco_D() const { return *blocoD_; }
    TBloco_E& Bloco_E() const { return *blocoE_; }
    TBloco_G& Bloco_G() const { return *blocoG_; }
    TBloco_H& Bloco_H() const { return *blocoH_; }
    TBloco_K& Bloco_K() const { return *blocoK_; }

    TEventsBloco_0& EventsBloco_0() const { return *eventsBloco0_; }
    TEventsBloco_B& EventsBloco_B() const { return *eventsBlocoB_; }
    TEventsBloco_C& EventsBloco_C() const { return *eventsBlocoC_; }
    TChecksBloco_C& ChecksBloco_C() const { return *checksBlocoC_; }
    TEventsBloco_D& EventsBloco_D() const { return *eventsBlocoD_; }
    TEventsBloco_E& EventsBloco_E() const { return *eventsBlocoE_; }

    // Opens a generation (nothing when one is open): checks the period and the name, starts
    // the temporary output file, gives every block its name and chunk size, runs the initial
    // checks through OnError and sets the line counts to 0.
    void IniciaGeracao();
    void WriteBloco_0();
    void WriteBloco_B();
    void WriteBloco_C(bool FechaBloco);
    void WriteBloco_D();
    void WriteBloco_E();
    void WriteBloco_G();
    void WriteBloco_H();
    void WriteBloco_K();
    void WriteBloco_1();
    // Writes the blocks not written yet, block 9 and completes the file.
    void WriteBloco_9();
    // The whole file; afterwards, also after a failure, every block is emptied.
    void SaveFileTXT();
    // Empties every block and drops the unfinished file.
    void CancelaGeracao();

private:
    QList<TFxSPED*> Blocos() const override;  // 0, 1, B, C, D, E, G, H, K, 9
    void EscreveBlocoSimples(TBlocoEfd& bloco, bool escrever);
    void Entradas9900(const TBlocoEfd& bloco);

    std::unique_ptr<TBloco_1> bloco1_;
    std::unique_ptr<TBloco_B> blocoB_;
    std::unique_ptr<TBloco_C> blocoC_;
    std::unique_ptr<TBloco_D> blocoD_;
    std::unique_ptr<TBloco_E> blocoE_;
    std::unique_ptr<TBloco_G> blocoG_;
    std::unique_ptr<TBloco_H> blocoH_;
    std::unique_ptr<TBloco_K> blocoK_;
    std::unique_ptr<TEventsBloco_0> eventsBloco0_;
    std::unique_ptr<TEventsBloco_B> eventsBlocoB_;
    std::unique_ptr<TEventsBloco_C> eventsBlocoC_;
    std::unique_ptr<TChecksBloco_C> checksBlocoC_;
    std::unique_ptr<TEventsBloco_D> eventsBlocoD_;
    std::unique_ptr<TEventsBloco_E> eventsBlocoE_;
};

}  // namespace tools::sped::efd
