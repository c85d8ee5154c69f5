#pragma once

#include <memory>

#include "tools/sped/efd/core/bloco_efd.h"

// Block C of the EFD ICMS/IPI file (goods documents); its records follow in their own step.
namespace tools::sped::efd {

struct TRegistroC001 : TOpenBlocos {
    TRegistroC001() { IND_MOV = imSemDados; }
};

struct TRegistroC990 {
    int QTD_LIN_C = 0;
};

class TBloco_C : public TBlocoEfd {
public:
    TBloco_C() { Cria(); }

    TRegistroC001* RegistroC001New() { return registroC001_.get(); }
    TRegistroC001& RegistroC001() const { return *registroC001_; }
    TRegistroC990& RegistroC990() const { return *registroC990_; }

    // C001 is written once per file: block C may be written in several steps.
    void WriteRegistroC001() {
        if (QtdLinhas() == 0) {
            EscreveLinhaAbertura();
        }
    }
    void WriteRegistroC990() { EscreveLinhaFechamento(); }

    void WriteAbertura() override { WriteRegistroC001(); }
    void WriteFechamento() override { WriteRegistroC990(); }
    QString Letra() const override { return QStringLiteral("C"); }
    TOpenBlocos& Abertura() const override { return *registroC001_; }
    int QtdLinhas() const override { return registroC990_->QTD_LIN_C; }
    void SetQtdLinhas(int valor) override { registroC990_->QTD_LIN_C = valor; }
    void LimpaRegistros() override {
        Conteudo().clear();
        LimpaContagem();
        Cria();
    }

private:
    void Cria() {
        registroC001_ = std::make_unique<TRegistroC001>();
        registroC990_ = std::make_unique<TRegistroC990>();
    }
    std::unique_ptr<TRegistroC001> registroC001_;
    std::unique_ptr<TRegistroC990> registroC990_;
};

}  // namespace tools::sped::efd
