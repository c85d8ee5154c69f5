#pragma once

#include <memory>

#include "tools/sped/efd/core/bloco_efd.h"

// Block 1 of the EFD ICMS/IPI file (other information); its records follow in their own step.
namespace tools::sped::efd {

struct TRegistro1001 : TOpenBlocos {
    TRegistro1001() { IND_MOV = imSemDados; }
};

struct TRegistro1990 {
    int QTD_LIN_1 = 0;
};

class TBloco_1 : public TBlocoEfd {
public:
    TBloco_1() { Cria(); }

    TRegistro1001* Registro1001New() { return registro1001_.get(); }
    TRegistro1001& Registro1001() const { return *registro1001_; }
    TRegistro1990& Registro1990() const { return *registro1990_; }

    void WriteRegistro1001() { EscreveLinhaAbertura(); }
    void WriteRegistro1990() { EscreveLinhaFechamento(); }

    void WriteAbertura() override { WriteRegistro1001(); }
    void WriteFechamento() override { WriteRegistro1990(); }
    QString Letra() const override { return QStringLiteral("1"); }
    TOpenBlocos& Abertura() const override { return *registro1001_; }
    int QtdLinhas() const override { return registro1990_->QTD_LIN_1; }
    void SetQtdLinhas(int valor) override { registro1990_->QTD_LIN_1 = valor; }
    void LimpaRegistros() override {
        Conteudo().clear();
        LimpaContagem();
        Cria();
    }

private:
    void Cria() {
        registro1001_ = std::make_unique<TRegistro1001>();
        registro1990_ = std::make_unique<TRegistro1990>();
    }
    std::unique_ptr<TRegistro1001> registro1001_;
    std::unique_ptr<TRegistro1990> registro1990_;
};

}  // namespace tools::sped::efd
