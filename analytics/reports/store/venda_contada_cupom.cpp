#include "analytics/reports/store/venda_contada_cupom.h"

#include <QRegularExpression>
#include <stdexcept>

namespace analytics {

namespace {

// %1: the note's alias.
const char* const kNotaRefereCupom =
    // By access key, among the note's referenced documents.
    "(exists (select 1 from TBNFSAIDA_NFEREFERENCIADA R_V1 inner join TBCUPOMFISCAL C_V1 on "
    "C_V1.DFE_CHAVE = R_V1.CHAVE where R_V1.SERIE = %1.NFS_SERIE and R_V1.ID_NFSAIDA = "
    "%1.NFS_IDNFSAIDA and trim(R_V1.CHAVE) <> '' and C_V1.CUF_CANCELADO = 'N' and exists "
    "(select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL "
    "and I_V1.CFI_CANCELADO = 'N'))\n"
    // By access key, in the note's own reference.
    "  or exists (select 1 from TBCUPOMFISCAL C_V1 where trim(coalesce(%1.NFS_REF_CHAVE, "
    "'')) <> '' and C_V1.DFE_CHAVE = %1.NFS_REF_CHAVE and C_V1.CUF_CANCELADO = 'N' and "
    "exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = "
    "C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))\n"
    // By ECF and COO, among the note's coupons.
    "  or exists (select 1 from TBNFSAIDA_CUPOM R_V1 inner join TBCUPOMFISCAL C_V1 on "
    "C_V1.CUF_ECF = R_V1.ECF and C_V1.CUF_COOCUPOM = R_V1.COO where R_V1.SERIE = "
    "%1.NFS_SERIE and R_V1.ID_NFSAIDA = %1.NFS_IDNFSAIDA and R_V1.ECF > 0 and "
    "R_V1.COO > 0 and C_V1.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL D_V1 "
    "where D_V1.CUF_ECF = R_V1.ECF and D_V1.CUF_COOCUPOM = R_V1.COO) = 1 and exists (select "
    "1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and "
    "I_V1.CFI_CANCELADO = 'N'))\n"
    // By ECF and COO, in the note's own reference.
    "  or exists (select 1 from TBCUPOMFISCAL C_V1 where %1.NFS_REF_ECF > 0 and "
    "%1.NFS_REF_COO > 0 and C_V1.CUF_ECF = %1.NFS_REF_ECF and C_V1.CUF_COOCUPOM = "
    "%1.NFS_REF_COO and C_V1.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL "
    "D_V1 where D_V1.CUF_ECF = %1.NFS_REF_ECF and D_V1.CUF_COOCUPOM = %1.NFS_REF_COO) = "
    "1 and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = "
    "C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N')))";

// %1: the sale's alias. Each link is its own search, so that each finds its index.
const char* const kNotaPelasColunas =
    "exists (select 1 from TBNFSAIDA N_V1 where N_V1.NFS_IDNFSAIDA = %1.VEN_IDNFSAIDA and "
    "N_V1.NFS_SERIE = %1.VEN_IDNFSAIDASERIE and N_V1.NFS_MODULO_ORIGEM = 'VENDA' and\n  ";
const char* const kNotaPelaOrigem =
    "exists (select 1 from TBNFSAIDA N_V2 where N_V2.NFS_IDORIGEM = %1.VEN_IDVENDA and "
    "N_V2.NFS_MODULO_ORIGEM = 'VENDA' and\n  ";

// The aliases are the callers' own constants; anything but a plain name is a mistake.
void VerificarAlias(const QString& Alias) {
    static const QRegularExpression nome(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,30}$"));
    if (!nome.match(Alias).hasMatch())
        throw std::invalid_argument("the alias of a sales condition must be a plain name");
}

}  // namespace

QString SQLNotaRefereCupomValido(const QString& AliasNota) {
    VerificarAlias(AliasNota);
    return QString::fromLatin1(kNotaRefereCupom).arg(AliasNota);
}

QString SQLVendaContadaPeloCupom(const QString& AliasVenda) {
    VerificarAlias(AliasVenda);
    return QStringLiteral("(") + QString::fromLatin1(kNotaPelasColunas).arg(AliasVenda) +
           SQLNotaRefereCupomValido(QStringLiteral("N_V1")) + QStringLiteral(")\n  or ") +
           QString::fromLatin1(kNotaPelaOrigem).arg(AliasVenda) +
           SQLNotaRefereCupomValido(QStringLiteral("N_V2")) + QStringLiteral("))");
}

}  // namespace analytics
