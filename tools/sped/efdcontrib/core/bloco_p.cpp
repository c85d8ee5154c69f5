/*
 * Holds block P in memory as two independent trees and writes them as text lines. The New methods
 * hang each child under the last parent created, so callers must create records in file order: a
 * P010, its P100, then that P100's P110 and P199; separately a P200 and its P210. WriteRegistros
 * later walks both trees depth first and turns each record into a line through the layout of its
 * type. The layouts are tables built once, whose entry order is the order of the fields on the
 * line.
 */
#include "tools/sped/efdcontrib/core/bloco_p.h"

#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efdcontrib/core/campos_epc.h"
#include "tools/sped/efdcontrib/core/epc_conversoes.h"
#include "tools/sped/txt/core/layout_registro.h"

namespace tools::sped::efdcontrib {

using tools::sped::Campos;
using tools::sped::DataSped;
using tools::sped::LayoutRegistro;
using tools::sped::MontaLinha;
using tools::sped::TFxTXTClass;
using tools::sped::efd::CNPJValido;
using tools::sped::efd::Data;

namespace {

// The width of 14 pads with zeros, so a CNPJ left empty comes out as fourteen zeros rather than as
// an empty field.
const LayoutRegistro<TRegistroP010>& LayoutP010() {
    static const LayoutRegistro<TRegistroP010> l{
        QStringLiteral("P010"), {Campos<TRegistroP010>::Texto("CNPJ", &TRegistroP010::CNPJ, 14)}};
    return l;
}

const LayoutRegistro<TRegistroP100>& LayoutP100() {
    using C = Campos<TRegistroP100>;
    // Moving an entry here shifts the columns of the written line. The dates use the CamposEpc
    // builder so that a DT_INI or DT_FIM left at 0 gives an empty field. ALIQ_CONT is an ordinary
    // number with two decimals: a rate of 4.5 is written 4,50 and 1.2345 is cut down to 1,23.
    static const LayoutRegistro<TRegistroP100> l{
        QStringLiteral("P100"),
        {CamposEpc<TRegistroP100>::Data("DT_INI", &TRegistroP100::DT_INI),
         CamposEpc<TRegistroP100>::Data("DT_FIM", &TRegistroP100::DT_FIM),
         C::Numero("VL_REC_TOT_EST", &TRegistroP100::VL_REC_TOT_EST),
         C::Texto("COD_ATIV_ECON", &TRegistroP100::COD_ATIV_ECON),
         C::Numero("VL_REC_ATIV_ESTAB", &TRegistroP100::VL_REC_ATIV_ESTAB),
         C::Numero("VL_EXC", &TRegistroP100::VL_EXC),
         C::Numero("VL_BC_CONT", &TRegistroP100::VL_BC_CONT),
         C::Numero("ALIQ_CONT", &TRegistroP100::ALIQ_CONT),
         C::Numero("VL_CONT_APU", &TRegistroP100::VL_CONT_APU),
         C::Texto("COD_CTA", &TRegistroP100::COD_CTA),
         C::Texto("INFO_COMPL", &TRegistroP100::INFO_COMPL)}};
    return l;
}

const LayoutRegistro<TRegistroP110>& LayoutP110() {
    using C = Campos<TRegistroP110>;
    static const LayoutRegistro<TRegistroP110> l{
        QStringLiteral("P110"),
        {C::Texto("NUM_CAMPO", &TRegistroP110::NUM_CAMPO),
         C::Texto("COD_DET", &TRegistroP110::COD_DET),
         C::Numero("DET_VALOR", &TRegistroP110::DET_VALOR),
         C::Texto("INF_COMPL", &TRegistroP110::INF_COMPL)}};
    return l;
}

const LayoutRegistro<TRegistroP199>& LayoutP199() {
    using C = Campos<TRegistroP199>;
    static const LayoutRegistro<TRegistroP199> l{QStringLiteral("P199"),
                                                 {C::Texto("NUM_PROC", &TRegistroP199::NUM_PROC),
                                                  C::Texto("IND_PROC", &TRegistroP199::IND_PROC)}};
    return l;
}

const LayoutRegistro<TRegistroP200>& LayoutP200() {
    using C = Campos<TRegistroP200>;
    // PER_REF is plain text, not a date, so the caller supplies it already in its final form, such
    // as 012024.
    static const LayoutRegistro<TRegistroP200> l{
        QStringLiteral("P200"),
        {C::Texto("PER_REF", &TRegistroP200::PER_REF),
         C::Numero("VL_TOT_CONT_APU", &TRegistroP200::VL_TOT_CONT_APU),
         C::Numero("VL_TOT_AJ_REDUC", &TRegistroP200::VL_TOT_AJ_REDUC),
         C::Numero("VL_TOT_AJ_ACRES", &TRegistroP200::VL_TOT_AJ_ACRES),
         C::Numero("VL_TOT_CONT_DEV", &TRegistroP200::VL_TOT_CONT_DEV),
         C::Texto("COD_REC", &TRegistroP200::COD_REC)}};
    return l;
}

const LayoutRegistro<TRegistroP210>& LayoutP210() {
    using C = Campos<TRegistroP210>;
    // DT_REF is the only date in this record and stays empty when it is left at 0; the amounts
    // have no such rule and show 0,00.
    static const LayoutRegistro<TRegistroP210> l{
        QStringLiteral("P210"),
        {C::Texto("IND_AJ", &TRegistroP210::IND_AJ), C::Numero("VL_AJ", &TRegistroP210::VL_AJ),
         C::Texto("COD_AJ", &TRegistroP210::COD_AJ), C::Texto("NUM_DOC", &TRegistroP210::NUM_DOC),
         C::Texto("DESCR_AJ", &TRegistroP210::DESCR_AJ),
         CamposEpc<TRegistroP210>::Data("DT_REF", &TRegistroP210::DT_REF)}};
    return l;
}

}  // namespace

// Runs from the constructor, so both pointers are set before any New method can use them. Calling
// it again destroys the previous lists, and references obtained earlier from RegistroP010() or
// RegistroP200() then dangle.
void TBloco_P::CriaRegistrosDoBloco() {
    p010_ = std::make_unique<TListaRegistros<TRegistroP010>>();
    p200_ = std::make_unique<TListaRegistros<TRegistroP200>>();
}

// Looks only inside the last P010. If that establishment has no P100 yet this throws, even when an
// earlier one has several, so a P110 or P199 can't slip under the wrong establishment. The
// argument filho serves only to name the child in the error.
TRegistroP100& TBloco_P::UltimoP100(const char* filho) const {
    TRegistroP010* p010 = p010_->Ultimo();
    TRegistroP100* p100 = p010 ? p010->RegistroP100.Ultimo() : nullptr;
    if (!p100) {
        throw SemPai(filho, "P100");
    }
    return *p100;
}

TRegistroP100* TBloco_P::RegistroP100New() {
    TRegistroP010* p010 = p010_->Ultimo();
    if (!p010) {
        throw SemPai("P100", "P010");
    }
    return p010->RegistroP100.New();
}

TRegistroP110* TBloco_P::RegistroP110New() {
    return UltimoP100("P110").RegistroP110.New();
}

TRegistroP199* TBloco_P::RegistroP199New() {
    return UltimoP100("P199").RegistroP199.New();
}

// The parent is the last P200 alone; the P010 tree plays no part, so a P210 can be created in a
// block without establishments.
TRegistroP210* TBloco_P::RegistroP210New() {
    TRegistroP200* p200 = p200_->Ultimo();
    if (!p200) {
        throw SemPai("P210", "P200");
    }
    return p200->RegistroP210.New();
}

void TBloco_P::WriteAbertura() {
    // The limit is inclusive: a period starting on 1 January 2025 already writes no opening, while
    // one starting on 31 December 2024 still does.
    if (DT_INI() >= Data(2025, 1, 1)) {
        return;
    }
    TBlocoEpc::WriteAbertura();
}

void TBloco_P::WriteRegistros() {
    for (const auto& p010 : *p010_) {
        // A failed check reports the message but doesn't stop the generation, so the P010 line and
        // its children are still written. An empty CNPJ raises no error here.
        Check(CNPJValido(p010->CNPJ),
              QStringLiteral("(P-010) ESTABELECIMENTO: O CNPJ \"%s\" digitado é inválido!"),
              p010->CNPJ);
        Linha(MontaLinha(*this, LayoutP010(), *p010));
        for (const auto& p100 : p010->RegistroP100) {
            Linha(MontaLinha(*this, LayoutP100(), *p100));
            // P110 and P199 sit in separate lists, so all the P110 lines of an activity come
            // before its P199 lines, whatever order they were created in.
            for (const auto& p110 : p100->RegistroP110) {
                Linha(MontaLinha(*this, LayoutP110(), *p110));
            }
            for (const auto& p199 : p100->RegistroP199) {
                Linha(MontaLinha(*this, LayoutP199(), *p199));
            }
        }
    }
    // The consolidation comes after the last establishment's tree, even if a P200 was created
    // before some P010.
    for (const auto& p200 : *p200_) {
        Linha(MontaLinha(*this, LayoutP200(), *p200));
        for (const auto& p210 : p200->RegistroP210) {
            Linha(MontaLinha(*this, LayoutP210(), *p210));
        }
    }
}

QList<QPair<QString, int>> TBloco_P::Contagens() const {
    QList<QPair<QString, int>> c;
    // The counts are of lines written, not of records held: before writing, or when the block goes
    // out without data, each is 0 even if the lists are filled. The order of this array is the
    // order of the result.
    for (const char* t : {"P010", "P100", "P110", "P199", "P200", "P210"}) {
        c.append({QLatin1String(t), LinhasDoRegistro(QLatin1String(t))});
    }
    return c;
}

}  // namespace tools::sped::efdcontrib
