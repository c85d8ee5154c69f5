#pragma once

#include <QString>
#include <memory>

#include "tools/sped/efd/core/efd_tipos.h"
#include "tools/sped/efd/core/lista_registros.h"
#include "tools/sped/txt/core/fx_txt_class.h"

namespace tools::sped::efd {

using tools::sped::TFxSPED;

struct TRegistro9001 : TOpenBlocos {};  // always with data

struct TRegistro9900 {
    QString REG_BLC;
    int QTD_REG_BLC = 0;
};
using TRegistro9900List = TListaRegistros<TRegistro9900>;

struct TRegistro9990 {
    int QTD_LIN_9 = 0;
};

struct TRegistro9999 {
    int QTD_LIN = 0;
};

// Block 9 of the EFD ICMS/IPI file: one 9900 line per record type of the file with its count,
// the lines of block 9 (9990) and of the whole file (9999). The file component gathers the
// numbers while it writes the other blocks.
class TBloco_9 : public TFxSPED {
public:
    TBloco_9() { Cria(); }

    TRegistro9001& Registro9001() const { return *registro9001_; }
    TRegistro9900List& Registro9900() const { return *registro9900_; }
    TRegistro9990& Registro9990() const { return *registro9990_; }
    TRegistro9999& Registro9999() const { return *registro9999_; }

    void LimpaRegistros() override;

    void WriteRegistro9001();
    // One line per entry, then QTD_LIN_9 grows by the entries plus the 9990 and 9999 lines.
    void WriteRegistro9900();
    void WriteRegistro9990();
    void WriteRegistro9999();

private:
    void Cria();

    std::unique_ptr<TRegistro9001> registro9001_;
    std::unique_ptr<TRegistro9900List> registro9900_;
    std::unique_ptr<TRegistro9990> registro9990_;
    std::unique_ptr<TRegistro9999> registro9999_;
};

}  // namespace tools::sped::efd
