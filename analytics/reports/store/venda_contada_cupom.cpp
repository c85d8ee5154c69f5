#include "analytics/reports/store/venda_contada_cupom.h"

#include <QRegularExpression>
#include <stdexcept>

namespace analytics {

namespace {

// %1: the sale's alias.
const char* const kVendaContadaPeloCupom =
    "exists (select 1 from TBNFSAIDA N_VCC where N_VCC.NFS_MODULO_ORIGEM = 'VENDA' and "
    "((N_VCC.NFS_SERIE = %1.VEN_IDNFSAIDASERIE and N_VCC.NFS_IDNFSAIDA = %1.VEN_IDNFSAIDA) or "
    "N_VCC.NFS_IDORIGEM = %1.VEN_IDVENDA) and (\n"
    // By access key, among the note's referenced documents.
    "  exists (select 1 from TBNFSAIDA_NFEREFERENCIADA R_VCC inner join TBCUPOMFISCAL C_VCC on "
    "C_VCC.DFE_CHAVE = R_VCC.CHAVE where R_VCC.SERIE = N_VCC.NFS_SERIE and R_VCC.ID_NFSAIDA = "
    "N_VCC.NFS_IDNFSAIDA and trim(R_VCC.CHAVE) <> '' and C_VCC.CUF_CANCELADO = 'N' and exists "
    "(select 1 from TBCUPOMFISCALITEM I_VCC where I_VCC.CFI_IDCPFISCAL = C_VCC.CUF_IDCPFISCAL "
    "and I_VCC.CFI_CANCELADO = 'N'))\n"
    // By access key, in the note's own reference.
    "  or exists (select 1 from TBCUPOMFISCAL C_VCC where trim(coalesce(N_VCC.NFS_REF_CHAVE, "
    "'')) <> '' and C_VCC.DFE_CHAVE = N_VCC.NFS_REF_CHAVE and C_VCC.CUF_CANCELADO = 'N' and "
    "exists (select 1 from TBCUPOMFISCALITEM I_VCC where I_VCC.CFI_IDCPFISCAL = "
    "C_VCC.CUF_IDCPFISCAL and I_VCC.CFI_CANCELADO = 'N'))\n"
    // By ECF and COO, among the note's coupons.
    "  or exists (select 1 from TBNFSAIDA_CUPOM R_VCC inner join TBCUPOMFISCAL C_VCC on "
    "C_VCC.CUF_ECF = R_VCC.ECF and C_VCC.CUF_COOCUPOM = R_VCC.COO where R_VCC.SERIE = "
    "N_VCC.NFS_SERIE and R_VCC.ID_NFSAIDA = N_VCC.NFS_IDNFSAIDA and R_VCC.ECF > 0 and "
    "R_VCC.COO > 0 and C_VCC.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL D_VCC "
    "where D_VCC.CUF_ECF = R_VCC.ECF and D_VCC.CUF_COOCUPOM = R_VCC.COO) = 1 and exists (select "
    "1 from TBCUPOMFISCALITEM I_VCC where I_VCC.CFI_IDCPFISCAL = C_VCC.CUF_IDCPFISCAL and "
    "I_VCC.CFI_CANCELADO = 'N'))\n"
    // By ECF and COO, in the note's own reference.
    "  or exists (select 1 from TBCUPOMFISCAL C_VCC where N_VCC.NFS_REF_ECF > 0 and "
    "N_VCC.NFS_REF_COO > 0 and C_VCC.CUF_ECF = N_VCC.NFS_REF_ECF and C_VCC.CUF_COOCUPOM = "
    "N_VCC.NFS_REF_COO and C_VCC.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL "
    "D_VCC where D_VCC.CUF_ECF = N_VCC.NFS_REF_ECF and D_VCC.CUF_COOCUPOM = N_VCC.NFS_REF_COO) = "
    "1 and exists (select 1 from TBCUPOMFISCALITEM I_VCC where I_VCC.CFI_IDCPFISCAL = "
    "C_VCC.CUF_IDCPFISCAL and I_VCC.CFI_CANCELADO = 'N'))))";

}  // namespace

QString SQLVendaContadaPeloCupom(const QString& AliasVenda) {
    // The alias is the caller's own constant; anything but a plain name is a mistake.
    static const QRegularExpression nome(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,30}$"));
    if (!nome.match(AliasVenda).hasMatch())
        throw std::invalid_argument("SQLVendaContadaPeloCupom: alias must be a plain name");
    return QString::fromLatin1(kVendaContadaPeloCupom).arg(AliasVenda);
}

}  // namespace analytics
