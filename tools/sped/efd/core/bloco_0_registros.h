/*
 * Holds the data of block 0 in memory as a tree: TRegistro0001 owns the lists of records, and a
 * parent such as an item or a participant owns the lists of its children. The structs carry values
 * and defaults, without formatting or checks. Several lists add a lookup by key to the common list
 * template. The opening record 0000 and the closing record 0990 stand beside the tree.
 */
#pragma once

#include <QString>
#include <memory>

#include "tools/sped/efd/core/efd_tipos.h"
#include "tools/sped/efd/core/lista_registros.h"
#include "tools/sped/txt/core/fx_txt_class.h"
#include "tools/sped/txt/core/numero_opcional.h"

// The records of block 0 of the EFD ICMS/IPI file; fields are named after the layout.
namespace tools::sped::efd {

using tools::sped::NumeroOpcional;
using tools::sped::TDateTime;

struct TRegistro0000 {
    TFxVersaoLeiauteSPEDFiscal COD_VER = vlVersao100;
    TFxCodFin COD_FIN = raOriginal;
    // Both dates start at zero, so the period has to be set before the record is written.
    TDateTime DT_INI = 0;
    TDateTime DT_FIN = 0;
    QString NOME, CNPJ, CPF, UF, IE;
    int COD_MUN = 0;
    QString IM, SUFRAMA;
    TFxIndPerfil IND_PERFIL = pfPerfilA;
    // A record left at this default counts as industrial, which from 01/2020 adds a 0002 line.
    TFxIndAtiv IND_ATIV = atIndustrial;
};

struct TRegistro0002 {
    QString CLAS_ESTAB_IND;
};

struct TRegistro0005 {
    QString FANTASIA, CEP, ENDERECO, NUM, COMPL, BAIRRO, FONE, FAX, EMAIL;
};

struct TRegistro0015 {
    QString UF_ST, IE_ST;
};

struct TRegistro0100 {
    QString NOME, CPF, CRC, CNPJ, CEP, ENDERECO, NUM, COMPL, BAIRRO, FONE, FAX, EMAIL;
    int COD_MUN = 0;
};

struct TRegistro0175 {
    TDateTime DT_ALT = 0;
    QString NR_CAMPO, CONT_ANT;
};
using TRegistro0175List = TListaRegistros<TRegistro0175>;

struct TRegistro0150 {
    QString COD_PART, NOME, COD_PAIS, CNPJ, CPF, IE;
    int COD_MUN = 0;
    QString SUFRAMA, ENDERECO, NUM, COMPL, BAIRRO;
    TRegistro0175List Registro0175;
};

// The length alone picks the field: a COD_PART of 11 characters isn't found by its code, since the
// value is compared with the CPFs.
class TRegistro0150List : public TListaRegistros<TRegistro0150> {
public:
    // CNPJ when the value has 14 characters, CPF when 11, otherwise COD_PART.
    bool LocalizaRegistro(const QString& Value) const;
};

struct TRegistro0190 {
    QString UNID, DESCR;
};
class TRegistro0190List : public TListaRegistros<TRegistro0190> {
public:
    bool LocalizaRegistro(const QString& pUNID) const;
};

struct TRegistro0205 {
    QString DESCR_ANT_ITEM;
    TDateTime DT_INI = 0;
    TDateTime DT_FIN = 0;
    QString COD_ANT_ITEM;
};
using TRegistro0205List = TListaRegistros<TRegistro0205>;

struct TRegistro0206 {
    QString COD_COMB;
};
class TRegistro0206List : public TListaRegistros<TRegistro0206> {
public:
    bool LocalizaRegistro(const QString& pCOD_COMB) const;
};

struct TRegistro0210 {
    QString COD_ITEM_COMP;
    // Written after QTD_COMP, with four decimals against six: 1.5 and 2.25 give "1,500000|2,2500".
    double PERDA = 0;
    double QTD_COMP = 0;
};
using TRegistro0210List = TListaRegistros<TRegistro0210>;

struct TRegistro0220 {
    QString UNID_CONV;
    double FAT_CONV = 0;
    // Part of the line in the 2022 layout; in the 2021 one the line ends after FAT_CONV.
    QString COD_BARRA;
};
using TRegistro0220List = TListaRegistros<TRegistro0220>;

struct TRegistro0221 {
    QString COD_ITEM_ATOMICO;
    double QTDE_CONTIDA = 0;
};
using TRegistro0221List = TListaRegistros<TRegistro0221>;

struct TRegistro0200 {
    QString COD_ITEM, DESCR_ITEM, COD_BARRA, COD_ANT_ITEM, UNID_INV;
    TFxTipoItem TIPO_ITEM = tiMercadoriaRevenda;
    QString COD_NCM, EX_IPI, COD_GEN, COD_LST;
    // Optional so that an unset rate goes out as an empty field, while 18 goes out as "18,00".
    NumeroOpcional ALIQ_ICMS;
    QString CEST;
    TRegistro0205List Registro0205;
    TRegistro0206List Registro0206;
    TRegistro0210List Registro0210;
    TRegistro0220List Registro0220;
    TRegistro0221List Registro0221;
};
class TRegistro0200List : public TListaRegistros<TRegistro0200> {
public:
    // The comparison is case-sensitive: "b" doesn't find "B".
    bool LocalizaRegistro(const QString& pCOD_ITEM) const;
};

struct TRegistro0305 {
    QString COD_CCUS, FUNC;
    int VIDA_UTIL = 0;
};

struct TRegistro0300 {
    QString COD_IND_BEM;
    int IDENT_MERC = 0;
    QString DESCR_ITEM, COD_PRNC, COD_CTA;
    double NR_PARC = 0;
    // Held by value, so an asset has one 0305 at most in the file; with COD_CCUS empty no line is
    // written for it.
    TRegistro0305 Registro0305;
};
class TRegistro0300List : public TListaRegistros<TRegistro0300> {
public:
    bool LocalizaRegistro(const QString& pCOD_IND_BEM) const;
};

struct TRegistro0400 {
    QString COD_NAT, DESCR_NAT;
};
class TRegistro0400List : public TListaRegistros<TRegistro0400> {
public:
    bool LocalizaRegistro(const QString& pCOD_NAT) const;
};

struct TRegistro0450 {
    QString COD_INF, TXT;
};
class TRegistro0450List : public TListaRegistros<TRegistro0450> {
public:
    bool LocalizaRegistro(const QString& pCOD_INF) const;
    // The 1-based position, as text, of the first 0450 whose TXT (ABuscaTxt) or COD_INF
    // equals the value; empty when none does.
    QString LocalizaRegistro(const QString& AValue, bool ABuscaTxt) const;
};

struct TRegistro0460 {
    QString COD_OBS, TXT;
};
class TRegistro0460List : public TListaRegistros<TRegistro0460> {
public:
    bool LocalizaRegistro(const QString& pCOD_OBS) const;
    // Same contract as the overload of 0450: the second of two records is reported as "2", and no
    // match gives an empty text.
    QString LocalizaRegistro(const QString& AValue, bool ABuscaTxt) const;
};

struct TRegistro0500 {
    // A zero date is written as an empty field.
    TDateTime DT_ALT = 0;
    QString COD_NAT_CC, IND_CTA, NIVEL, COD_CTA, NOME_CTA;
};
using TRegistro0500List = TListaRegistros<TRegistro0500>;

struct TRegistro0600 {
    TDateTime DT_ALT = 0;
    QString COD_CCUS, CCUS;
};
using TRegistro0600List = TListaRegistros<TRegistro0600>;
using TRegistro0015List = TListaRegistros<TRegistro0015>;

struct TRegistro0001 : TOpenBlocos {
    // A block counts as having no data until the caller sets imComDados; filling the lists alone
    // doesn't get them written.
    TRegistro0001() { IND_MOV = imSemDados; }
    // The member order is not the file order: there 0005 and 0100 come first, then 0150, 0190 and
    // 0200.
    TRegistro0190List Registro0190;
    TRegistro0200List Registro0200;
    TRegistro0150List Registro0150;
    TRegistro0015List Registro0015;
    TRegistro0300List Registro0300;
    TRegistro0600List Registro0600;
    TRegistro0400List Registro0400;
    TRegistro0500List Registro0500;
    TRegistro0460List Registro0460;
    TRegistro0450List Registro0450;
    TRegistro0100 Registro0100;
    TRegistro0005 Registro0005;
};

struct TRegistro0990 {
    // Includes the 0990 line itself, so a block of 0000, 0001 and 0990 gives 3.
    int QTD_LIN_0 = 0;
};

}  // namespace tools::sped::efd
