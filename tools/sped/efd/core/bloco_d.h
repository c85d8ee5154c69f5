#pragma once

#include <memory>

#include "tools/sped/efd/core/bloco_efd.h"

// Block D of the EFD ICMS/IPI file (service documents); its records follow in their own step.
namespace tools::sped::efd {

struct TRegistroD001 : TOpenBlocos {
    TRegistroD001() { IND_MOV = imSemDados; }
};

struct TRegistroD990 {
    int QTD_LIN_D = 0;
};

class TBloco_D : public TBlocoEfd {
public:
    TBloco_D() { Cria(); }

    TRegistroD001* RegistroD001New() { return registroD001_.get(); }
    TRegistroD001& RegistroD001() const { return *registroD001_; }
    TRegistroD990& RegistroD990() const { return *registroD990_; }

    void WriteRegistroD001() { EscreveLinhaAbertura(); }
    void WriteRegistroD990() { EscreveLinhaFechamento(); }

    TWriteRegistroEvent OnBeforeWriteRegistroD100, OnBeforeWriteRegistroD110,
        OnBeforeWriteRegistroD510;
    TWriteRegistroEvent OnWriteRegistroD100, OnWriteRegistroD110, OnWriteRegistroD510;
    TWriteRegistroEvent OnAfterWriteRegistroD100, OnAfterWriteRegistroD110,
        OnAfterWriteRegistroD510;

    void WriteAbertura() override { WriteRegistroD001(); }
    void WriteFechamento() override { WriteRegistroD990(); }
    QString Letra() const override { return QStringLiteral("D"); }
    TOpenBlocos& Abertura() const override { return *registroD001_; }
    int QtdLinhas() const override { return registroD990_->QTD_LIN_D; }
    void SetQtdLinhas(int valor) override { registroD990_->QTD_LIN_D = valor; }
    void LimpaRegistros() override {
        Conteudo().clear();
        LimpaContagem();
        Cria();
    }

private:
    void Cria() {
        registroD001_ = std::make_unique<TRegistroD001>();
        registroD990_ = std::make_unique<TRegistroD990>();
    }
    std::unique_ptr<TRegistroD001> registroD001_;
    std::unique_ptr<TRegistroD990> registroD990_;
};

}  // namespace tools::sped::efd
