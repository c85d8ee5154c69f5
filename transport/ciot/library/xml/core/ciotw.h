#pragma once

#include <QString>
#include <memory>

#include "dfe/fields/core/gerador.h"
#include "transport/ciot/library/conversions/core/conversao_ciot.h"

// The request-writer frame of a CIOT contract: the frame holds the writer of the configured
// integrator, every writer appends its request to its own text generator.

namespace transport::ciot {

class TCIOT;
class TCIOTW;

// Options of the CIOT writers (kept for the writers; none of them consults them).
class TGeradorOpcoes {
public:
    bool AjustarTagNro = true;
    bool NormatizarMunicipios = false;
    QString PathArquivoMunicipios;
    bool ValidarInscricoes = false;
};

// Base of the writers: owns the generator and the options; the model is not owned. Its own
// GerarXml and ObterNomeArquivo raise EFxDFeException (no integrator chosen).
class TCIOTWClass {
public:
    explicit TCIOTWClass(TCIOTW* frame);
    virtual ~TCIOTWClass();
    TCIOTWClass(const TCIOTWClass&) = delete;
    TCIOTWClass& operator=(const TCIOTWClass&) = delete;

    virtual QString ObterNomeArquivo();
    virtual bool GerarXml();
    // The class name used in the messages of the operations a writer does not have.
    virtual QString NomeClasse() const;

    dfe::TGerador& Gerador() { return *gerador_; }
    const dfe::TGerador& Gerador() const { return *gerador_; }
    TGeradorOpcoes& Opcoes() { return *opcoes_; }
    const TGeradorOpcoes& Opcoes() const { return *opcoes_; }
    TCIOTW* Frame() const { return frame_; }

    TCIOT* CIOT = nullptr;
    int Ambiente = 0;  // 1 production, 2 homologation
    // Stored only: no writer reads it.
    TVersaoCIOT VersaoDF = TVersaoCIOT::ve500;

protected:
    // Empties the generator's alerts, XML text, TXT layout and TXT text.
    void LimparGerador();

private:
    TCIOTW* frame_;
    std::unique_ptr<dfe::TGerador> gerador_;
    std::unique_ptr<TGeradorOpcoes> opcoes_;
};

// The REPOM operator has no requests: an empty text and no alerts.
class TCIOTW_REPOM : public TCIOTWClass {
public:
    using TCIOTWClass::TCIOTWClass;
    QString ObterNomeArquivo() override;
    bool GerarXml() override;
    QString NomeClasse() const override;
};

// The writer frame: chooses the writer class from the integrator and owns it.
class TCIOTW {
public:
    explicit TCIOTW(TCIOT* owner);
    ~TCIOTW();
    TCIOTW(const TCIOTW&) = delete;
    TCIOTW& operator=(const TCIOTW&) = delete;

    // Back to iNone with a new base writer (without a model).
    void Clear();
    TCIOTIntegradora Integradora() const { return integradora_; }
    // The same integrator keeps the writer and its options; another one replaces the writer
    // with a new one of its class, given the frame's model.
    void SetIntegradora(TCIOTIntegradora value);
    TCIOTWClass& CIOTWClass() { return *writer_; }
    const TCIOTWClass& CIOTWClass() const { return *writer_; }
    TCIOT* CIOT() const { return ciot_; }
    bool GerarXml();

    int Ambiente = 0;  // stored only

private:
    std::unique_ptr<TCIOTWClass> NovoWriter(TCIOTIntegradora value);

    TCIOT* ciot_;
    TCIOTIntegradora integradora_ = TCIOTIntegradora::iNone;
    std::unique_ptr<TCIOTWClass> writer_;
};

}  // namespace transport::ciot
