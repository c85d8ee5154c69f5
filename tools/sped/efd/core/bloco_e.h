#pragma once

#include <memory>

#include "tools/sped/efd/core/bloco_efd.h"

// Block E of the EFD ICMS/IPI file (tax assessment); its records follow in their own step.
namespace tools::sped::efd {

struct TRegistroE001 : TOpenBlocos {
    TRegistroE001() { IND_MOV = imSemDados; }
};

struct TRegistroE990 {
    int QTD_LIN_E = 0;
};

class TBloco_E : public TBlocoEfd {
public:
    TBloco_E() { Cria(); }

    TRegistroE001* RegistroE001New() { return registroE001_.get(); }
    TRegistroE001& RegistroE001() const { return *registroE001_; }
    TRegistroE990& RegistroE990() const { return *registroE990_; }

    void WriteRegistroE001() { EscreveLinhaAbertura(); }
    void WriteRegistroE990() {
        EscreveLinhaFechamento(OnBeforeWriteRegistroE990, OnWriteRegistroE990,
                               OnAfterWriteRegistroE990);
    }

    TWriteRegistroEvent OnBeforeWriteRegistroE990, OnWriteRegistroE990, OnAfterWriteRegistroE990;

    void WriteAbertura() override { WriteRegistroE001(); }
    void WriteFechamento() override { WriteRegistroE990(); }
    QString Letra() const override { return QStringLiteral("E"); }
    TOpenBlocos& Abertura() const override { return *registroE001_; }
    int QtdLinhas() const override { return registroE990_->QTD_LIN_E; }
    void SetQtdLinhas(int valor) override { registroE990_->QTD_LIN_E = valor; }
    void LimpaRegistros() override {
        Conteudo().clear();
        LimpaContagem();
        Cria();
    }

private:
    void Cria() {
        registroE001_ = std::make_unique<TRegistroE001>();
        registroE990_ = std::make_unique<TRegistroE990>();
    }
    std::unique_ptr<TRegistroE001> registroE001_;
    std::unique_ptr<TRegistroE990> registroE990_;
};

}  // namespace tools::sped::efd
