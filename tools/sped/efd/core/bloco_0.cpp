/*
 * Holds the records of block 0 in a tree under registro0001_ and turns them into text lines, with
 * field checks on the way. Callers fill the tree through the New methods, parents before children,
 * and then call WriteRegistro0000, WriteRegistro0001 and WriteRegistro0990 in that order.
 * WriteRegistro0001 walks the tree and writes each child directly after its parent. A static
 * layout table per record type gives the fields and their order, and MontaLinha joins a record
 * with its table. The writers share registro0990_, whose QTD_LIN_0 grows with the record lines and
 * is itself written last.
 */
#include "tools/sped/efd/core/bloco_0.h"

#include <QDate>

#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/efd/core/eventos_bloco.h"
#include "tools/sped/efd/core/layouts_bloco_0.h"
#include "tools/sped/txt/core/codigo_municipio.h"
#include "tools/sped/txt/core/layout_registro.h"

namespace tools::sped::efd {

using platform::base::DateToTDateTime;
using platform::base::TDateTimeToDate;
using tools::sped::Campos;
using tools::sped::LayoutRegistro;
using tools::sped::MontaLinha;
using tools::sped::TFxTXTClass;

namespace {

// Gives the two-digit code of an item type from the numeric value of its enumerator, so value 1
// becomes "01" and 10 stays "10". The enumerators must therefore keep values equal to the codes of
// the layout. Only tiOutras is mapped by hand, to "99", which frees it from that rule.
QString TipoItem(TFxTipoItem tipo) {
    if (tipo == tiOutras) {
        return QStringLiteral("99");
    }
    return QString::number(static_cast<int>(tipo)).rightJustified(2, QChar('0'));
}

// Field tables of the block's records, in layout order.
using C0000 = Campos<TRegistro0000>;
// Like the other table functions below, this builds its table on the first call and hands out a
// reference to the same static object afterwards. The reference stays valid until the program
// ends, and the table holds no record data, only the way to read it from the record passed later.
const LayoutRegistro<TRegistro0000>& Layout0000() {
    // The order of the entries is the order of the fields in the line, so a new field goes where
    // the layout puts it, not at the end by habit. COD_VER and IND_PERFIL go through a lambda
    // because the record's value has to be converted to its text first; the others name the member
    // directly.
    static const LayoutRegistro<TRegistro0000> l{
        QStringLiteral("0000"),
        {C0000::Texto("COD_VER",
                      [](const TRegistro0000& r) { return VersaoLeiauteParaTexto(r.COD_VER); }),
         C0000::Inteiro("COD_FIN", &TRegistro0000::COD_FIN, 1),
         C0000::Data("DT_INI", &TRegistro0000::DT_INI),
         C0000::Data("DT_FIN", &TRegistro0000::DT_FIN), C0000::Texto("NOME", &TRegistro0000::NOME),
         C0000::Texto("CNPJ", &TRegistro0000::CNPJ), C0000::Texto("CPF", &TRegistro0000::CPF),
         C0000::Texto("UF", &TRegistro0000::UF), C0000::Texto("IE", &TRegistro0000::IE),
         C0000::Inteiro("COD_MUN", &TRegistro0000::COD_MUN, 7),
         C0000::Texto("IM", &TRegistro0000::IM), C0000::Texto("SUFRAMA", &TRegistro0000::SUFRAMA),
         C0000::Texto("IND_PERFIL",
                      [](const TRegistro0000& r) { return IndPerfilParaTexto(r.IND_PERFIL); }),
         C0000::Inteiro("IND_ATIV", &TRegistro0000::IND_ATIV, 1)}};
    return l;
}

// Works on the base TOpenBlocos rather than on TRegistro0001, which is why WriteRegistro0001 casts
// the record before it builds the line.
const LayoutRegistro<TOpenBlocos>& Layout0001() {
    static const LayoutRegistro<TOpenBlocos> l{
        QStringLiteral("0001"), {Campos<TOpenBlocos>::Inteiro("IND_MOV", &TOpenBlocos::IND_MOV)}};
    return l;
}

const LayoutRegistro<TRegistro0002>& Layout0002() {
    static const LayoutRegistro<TRegistro0002> l{
        QStringLiteral("0002"),
        {Campos<TRegistro0002>::Texto("CLAS_ESTAB_IND", &TRegistro0002::CLAS_ESTAB_IND)}};
    return l;
}

using C0005 = Campos<TRegistro0005>;
const LayoutRegistro<TRegistro0005>& Layout0005() {
    // The label and the member may differ: the field labelled END is read from ENDERECO.
    static const LayoutRegistro<TRegistro0005> l{
        QStringLiteral("0005"),
        {C0005::Texto("FANTASIA", &TRegistro0005::FANTASIA),
         C0005::Texto("CEP", &TRegistro0005::CEP, 8), C0005::Texto("END", &TRegistro0005::ENDERECO),
         C0005::Texto("NUM", &TRegistro0005::NUM), C0005::Texto("COMPL", &TRegistro0005::COMPL),
         C0005::Texto("BAIRRO", &TRegistro0005::BAIRRO), C0005::Texto("FONE", &TRegistro0005::FONE),
         C0005::Texto("FAX", &TRegistro0005::FAX), C0005::Texto("EMAIL", &TRegistro0005::EMAIL)}};
    return l;
}

const LayoutRegistro<TRegistro0015>& Layout0015() {
    using C = Campos<TRegistro0015>;
    static const LayoutRegistro<TRegistro0015> l{
        QStringLiteral("0015"),
        {C::Texto("UF_ST", &TRegistro0015::UF_ST), C::Texto("IE_ST", &TRegistro0015::IE_ST)}};
    return l;
}

const LayoutRegistro<TRegistro0100>& Layout0100() {
    static const LayoutRegistro<TRegistro0100> l = LayoutContabilista<TRegistro0100>(0, 0, false);
    return l;
}

// A participant abroad has the municipality code of abroad.
const LayoutRegistro<TRegistro0150>& Layout0150() {
    static const LayoutRegistro<TRegistro0150> l =
        LayoutParticipante<TRegistro0150>(QStringLiteral("9999999"));
    return l;
}

const LayoutRegistro<TRegistro0175>& Layout0175() {
    using C = Campos<TRegistro0175>;
    static const LayoutRegistro<TRegistro0175> l{QStringLiteral("0175"),
                                                 {C::Data("DT_ALT", &TRegistro0175::DT_ALT),
                                                  C::Texto("NR_CAMPO", &TRegistro0175::NR_CAMPO, 2),
                                                  C::Texto("CONT_ANT", &TRegistro0175::CONT_ANT)}};
    return l;
}

// Up to 2016 the line ends after ALIQ_ICMS; from 2017 CEST follows.
const LayoutRegistro<TRegistro0200>& Layout0200(bool comCest) {
    using C = Campos<TRegistro0200>;
    // Captures nothing and depends only on its argument, so it can build either variant whatever
    // the state of a block.
    static const auto montar = [](bool cest) {
        // The shared item table takes the TIPO_ITEM column ready made, because TipoItem, which
        // converts it, is visible only in this file.
        LayoutRegistro<TRegistro0200> l = LayoutItem<TRegistro0200>(
            C::Texto("TIPO_ITEM", [](const TRegistro0200& r) { return TipoItem(r.TIPO_ITEM); }));
        // CEST must be appended after the shared columns, since its place in the line is the last
        // one.
        if (cest) {
            l.campos.push_back(C::Texto("CEST", &TRegistro0200::CEST));
        }
        return l;
    };
    // Both variants are built on the first call and the parameter only picks one. A single static
    // built from comCest would freeze the choice of the first call, and a later file of another
    // period would get the wrong number of fields.
    static const LayoutRegistro<TRegistro0200> semCest = montar(false);
    static const LayoutRegistro<TRegistro0200> cest = montar(true);
    return comCest ? cest : semCest;
}

const LayoutRegistro<TRegistro0205>& Layout0205() {
    static const LayoutRegistro<TRegistro0205> l =
        LayoutAlteracaoItem<Campos<TRegistro0205>, TRegistro0205>(&TRegistro0205::DT_FIN);
    return l;
}

const LayoutRegistro<TRegistro0210>& Layout0210() {
    using C = Campos<TRegistro0210>;
    static const LayoutRegistro<TRegistro0210> l{
        QStringLiteral("0210"),
        {C::Texto("COD_ITEM_COMP", &TRegistro0210::COD_ITEM_COMP),
         C::Decimais("QTD_COMP", &TRegistro0210::QTD_COMP, 6),
         C::Decimais("PERDA", &TRegistro0210::PERDA, 4)}};
    return l;
}

// COD_BARRA from layout version 016 on.
const LayoutRegistro<TRegistro0220>& Layout0220(bool comCodBarra) {
    using C = Campos<TRegistro0220>;
    static const auto montar = [](bool barra) {
        LayoutRegistro<TRegistro0220> l{QStringLiteral("0220"),
                                        {C::Texto("UNID_CONV", &TRegistro0220::UNID_CONV),
                                         C::Decimais("FAT_CONV", &TRegistro0220::FAT_CONV, 6)}};
        if (barra) {
            l.campos.push_back(C::Texto("COD_BARRA", &TRegistro0220::COD_BARRA));
        }
        return l;
    };
    // Two statics for the same reason as in Layout0200: the choice must be open on every call, not
    // fixed by the first one.
    static const LayoutRegistro<TRegistro0220> sem = montar(false);
    static const LayoutRegistro<TRegistro0220> com = montar(true);
    return comCodBarra ? com : sem;
}

const LayoutRegistro<TRegistro0221>& Layout0221() {
    using C = Campos<TRegistro0221>;
    static const LayoutRegistro<TRegistro0221> l{
        QStringLiteral("0221"),
        {C::Texto("COD_ITEM_ATOMICO", &TRegistro0221::COD_ITEM_ATOMICO),
         C::Decimais("QTD_CONTIDA", &TRegistro0221::QTDE_CONTIDA, 6)}};
    return l;
}

const LayoutRegistro<TRegistro0300>& Layout0300() {
    using C = Campos<TRegistro0300>;
    static const LayoutRegistro<TRegistro0300> l{
        QStringLiteral("0300"),
        {C::Texto("COD_IND_BEM", &TRegistro0300::COD_IND_BEM),
         C::Inteiro("IDENT_MERC", &TRegistro0300::IDENT_MERC, 1),
         C::Texto("DESCR_ITEM", &TRegistro0300::DESCR_ITEM),
         C::Texto("COD_PRNC", &TRegistro0300::COD_PRNC),
         C::Texto("COD_CTA", &TRegistro0300::COD_CTA),
         C::Decimais("NR_PARC", &TRegistro0300::NR_PARC, 0)}};
    return l;
}

const LayoutRegistro<TRegistro0305>& Layout0305() {
    using C = Campos<TRegistro0305>;
    static const LayoutRegistro<TRegistro0305> l{
        QStringLiteral("0305"),
        {C::Texto("COD_CCUS", &TRegistro0305::COD_CCUS), C::Texto("FUNC", &TRegistro0305::FUNC),
         C::Decimais("VIDA_UTIL", &TRegistro0305::VIDA_UTIL, 0)}};
    return l;
}

const LayoutRegistro<TRegistro0460>& Layout0460() {
    using C = Campos<TRegistro0460>;
    static const LayoutRegistro<TRegistro0460> l{
        QStringLiteral("0460"),
        {C::Texto("COD_OBS", &TRegistro0460::COD_OBS), C::Texto("TXT", &TRegistro0460::TXT)}};
    return l;
}

const LayoutRegistro<TRegistro0500>& Layout0500() {
    using C = Campos<TRegistro0500>;
    static const LayoutRegistro<TRegistro0500> l{
        QStringLiteral("0500"),
        {C::Data("DT_ALT", &TRegistro0500::DT_ALT),
         C::Texto("COD_NAT_CC", &TRegistro0500::COD_NAT_CC, 2),
         C::Texto("IND_CTA", &TRegistro0500::IND_CTA, 1), C::Texto("NIVEL", &TRegistro0500::NIVEL),
         C::Texto("COD_CTA", &TRegistro0500::COD_CTA),
         C::Texto("NOME_CTA", &TRegistro0500::NOME_CTA)}};
    return l;
}

const LayoutRegistro<TRegistro0990>& Layout0990() {
    static const LayoutRegistro<TRegistro0990> l{
        QStringLiteral("0990"),
        {Campos<TRegistro0990>::Inteiro("QTD_LIN_0", &TRegistro0990::QTD_LIN_0)}};
    return l;
}

}  // namespace

// The tree exists from construction on, so the New methods and the accessors, which dereference
// the pointers without a test, can be used at once.
TBloco_0::TBloco_0() {
    CriaRegistros0();
}

TBloco_0::~TBloco_0() = default;

// Builds an empty tree and sets the record counters to zero. Assigning over an existing tree would
// destroy it as well, so pointers obtained earlier from the New methods do not outlive this call.
void TBloco_0::CriaRegistros0() {
    registro0000_ = std::make_unique<TRegistro0000>();
    registro0001_ = std::make_unique<TRegistro0001>();
    registro0002_ = std::make_unique<TRegistro0002>();
    registro0990_ = std::make_unique<TRegistro0990>();
    // The writers only add to these counters, so this is where they start again. A new record type
    // with a counter needs its own entry here, or its total would carry over into the next file.
    Registro0005Count = Registro0015Count = Registro0150Count = Registro0175Count = 0;
    Registro0190Count = Registro0200Count = Registro0205Count = Registro0206Count = 0;
    Registro0210Count = Registro0220Count = Registro0221Count = Registro0400Count = 0;
    Registro0300Count = Registro0305Count = Registro0450Count = Registro0460Count = 0;
    Registro0500Count = Registro0600Count = 0;
}

// Leaves the four pointers null. No accessor, New method or writer may run until CriaRegistros0
// has built the tree again.
void TBloco_0::LiberaRegistros0() {
    registro0000_.reset();
    registro0001_.reset();
    registro0002_.reset();
    registro0990_.reset();
}

// Brings the block back to an empty state for another file: index, tree, written content and
// counts. Pointers to records of the old tree are invalid afterwards.
void TBloco_0::LimpaRegistros() {
    // A list count is never -1, so the next Item0200Existe must rebuild. The address of the tree
    // would not be enough: the new TRegistro0001 can be allocated where the old one was, and with
    // 3 items in both lists the old index would look current.
    indice0200Itens_ = -1;
    indice0200_.clear();
    LiberaRegistros0();
    Conteudo().clear();
    LimpaContagem();
    CriaRegistros0();
}

// Attaches the new record to the participant added last, so the changes of one 0150 must be added
// before the next 0150 is created. Ultimo gives null for an empty list, and the exception leaves
// before anything is created. The other child methods below follow the same pattern with their own
// parent.
TRegistro0175* TBloco_0::Registro0175New() {
    TRegistro0150* pai = registro0001_->Registro0150.Ultimo();
    if (!pai) {
        throw SemPai("0175", "0150");
    }
    return pai->Registro0175.New();
}

// With items A and B added in that order, a 0205 requested now belongs to B; there is no way
// through this method to reach A again.
TRegistro0205* TBloco_0::Registro0205New() {
    TRegistro0200* pai = registro0001_->Registro0200.Ultimo();
    if (!pai) {
        throw SemPai("0205", "0200");
    }
    return pai->Registro0205.New();
}

TRegistro0206* TBloco_0::Registro0206New() {
    TRegistro0200* pai = registro0001_->Registro0200.Ultimo();
    if (!pai) {
        throw SemPai("0206", "0200");
    }
    return pai->Registro0206.New();
}

TRegistro0210* TBloco_0::Registro0210New() {
    TRegistro0200* pai = registro0001_->Registro0200.Ultimo();
    if (!pai) {
        throw SemPai("0210", "0200");
    }
    return pai->Registro0210.New();
}

TRegistro0220* TBloco_0::Registro0220New() {
    TRegistro0200* pai = registro0001_->Registro0200.Ultimo();
    if (!pai) {
        throw SemPai("0220", "0200");
    }
    return pai->Registro0220.New();
}

TRegistro0221* TBloco_0::Registro0221New() {
    TRegistro0200* pai = registro0001_->Registro0200.Ultimo();
    if (!pai) {
        throw SemPai("0221", "0200");
    }
    return pai->Registro0221.New();
}

TRegistro0305* TBloco_0::Registro0305New() {
    TRegistro0300* pai = registro0001_->Registro0300.Ultimo();
    if (!pai) {
        throw SemPai("0305", "0300");
    }
    // The 0300 holds its 0305 as a member, not in a list, so nothing is created here. A second
    // call for the same 0300 returns the same record, and new values replace the earlier ones.
    return &pai->Registro0305;
}

// Adds one record line and counts it in QTD_LIN_0. The record writers of the block go through
// here, except those of 0001 and 0990, which place the line and the count themselves. A writer
// that added its line another way would leave the total of 0990 short.
void TBloco_0::Linha(const QString& linha, const TWriteRegistroEvent& evento) {
    AddLinhaDoRegistro(*this, linha, evento);
    registro0990_->QTD_LIN_0 += 1;
}

// Answers from a hash set instead of walking the list each time. It is const but may refill the
// mutable index, so two threads must not ask the same block at the same time.
bool TBloco_0::Item0200Existe(const QString& COD_ITEM) const {
    const TRegistro0200List& lista = registro0001_->Registro0200;
    // The index is current only if it came from this same tree and the list has kept its size. A
    // COD_ITEM changed without a change in size is not noticed, so an item needs its COD_ITEM
    // filled in before the first question that follows its New.
    if (indice0200Lista_ != registro0001_.get() || indice0200Itens_ != lista.Count()) {
        indice0200_.clear();
        indice0200_.reserve(lista.Count());
        for (const auto& r : lista) {
            // Items with the same COD_ITEM collapse into one entry, so the size of the set can be
            // below the list count. That is why indice0200Itens_ keeps the count of the list and
            // not that of the set.
            indice0200_.insert(r->COD_ITEM);
        }
        indice0200Itens_ = lista.Count();
        indice0200Lista_ = registro0001_.get();
    }
    return indice0200_.contains(COD_ITEM);
}

bool TBloco_0::Escreve0002() const {
    // The limit is inclusive: a period starting on 01/01/2020 qualifies, one starting on
    // 31/12/2019 does not. The date comes from the inherited DT_INI(), not from the DT_INI field
    // of the 0000 record, while the activity comes from that record.
    return DT_INI() >= Data(2020, 1, 1) && registro0000_->IND_ATIV == atIndustrial;
}

// The order is the before event, the checks, the line with its own event, then the after event.
// CNPJ and CPF go to their checks even when empty, unlike in WriteRegistro0150, where an empty one
// is skipped.
void TBloco_0::WriteRegistro0000() {
    const TRegistro0000& r = *registro0000_;
    AddLinhaDeEvento(*this, OnBeforeWriteRegistro0000);
    Check(CNPJValido(r.CNPJ),
          QStringLiteral("(0-0000) ENTIDADE: O CNPJ \"%s\" digitado é inválido!"), r.CNPJ);
    Check(CPFValido(r.CPF), QStringLiteral("(0-0000) ENTIDADE: O CPF \"%s\" digitado é inválido!"),
          r.CPF);
    Check(UFValida(r.UF), QStringLiteral("(0-0000) ENTIDADE: A UF \"%s\" digitada é inválido!"),
          r.UF);
    // The state registration is checked against the rules of the UF in the same record, so both
    // fields have to be filled in together.
    Check(IEValidaUF(r.IE, r.UF),
          QStringLiteral("(0-0000) ENTIDADE: A inscrição estadual \"%s\" digitada é inválida!"),
          r.IE);
    Check(tools::sped::CodigoMunicipioValido(r.COD_MUN),
          QStringLiteral("(0-0000) ENTIDADE: O código do município \"%s\" digitado é inválido!"),
          r.COD_MUN);
    Linha(MontaLinha(*this, Layout0000(), r), OnWriteRegistro0000);
    AddLinhaDeEvento(*this, OnAfterWriteRegistro0000);
}

void TBloco_0::WriteRegistro0001() {
    // Uses Add and not Linha, so the line is placed first but not counted yet. IND_MOV is written
    // as the caller left it; nothing here derives it from the content of the tree.
    Add(MontaLinha(*this, Layout0001(), static_cast<const TOpenBlocos&>(*registro0001_)));
    // Stands outside the IND_MOV test: whether 0002 appears depends only on Escreve0002, even in a
    // block without data.
    WriteRegistro0002();
    // With another IND_MOV, records already added to the tree stay there unwritten and their
    // counters do not move.
    if (registro0001_->IND_MOV == imComDados) {
        // The order of these calls is the order of the lines in the file, by ascending record
        // code.
        WriteRegistro0005();
        WriteRegistro0015();
        WriteRegistro0100();
        WriteRegistro0150();
        WriteRegistro0190();
        WriteRegistro0200();
        WriteRegistro0300();
        WriteRegistro0400();
        WriteRegistro0450();
        WriteRegistro0460();
        WriteRegistro0500();
        WriteRegistro0600();
    }
    // The 0001 line counts after its children.
    registro0990_->QTD_LIN_0 += 1;
}

void TBloco_0::WriteRegistro0002() {
    if (!Escreve0002()) {
        return;
    }
    const TRegistro0002& r = *registro0002_;
    Check(!r.CLAS_ESTAB_IND.isEmpty(),
          QStringLiteral("(0-0002) Contribuinte Industrial ou equiparado a industrial deve ser "
                         "informada a classificação do estabelecimento conforme tabela 4.5.5!"));
    Linha(MontaLinha(*this, Layout0002(), r));
}

// The record is a single member of 0001, so there is no list to be empty: a block with data gets
// exactly one 0005 line per call, even if nobody filled it in.
void TBloco_0::WriteRegistro0005() {
    const TRegistro0005& r = registro0001_->Registro0005;
    // The postal code is checked against the UF of the 0000 record, so that record must be filled
    // in before this runs.
    Check(CEPValidoUF(r.CEP, registro0000_->UF),
          QStringLiteral("(0-0005) COMPLEMENTO DA ENTIDADE \"%s\": O CEP \"%s\" digitada é "
                         "inválido para a unidade de federação \"%s\"!"),
          r.FANTASIA, r.CEP, registro0000_->UF);
    Linha(MontaLinha(*this, Layout0005(), r));
    Registro0005Count += 1;
}

void TBloco_0::WriteRegistro0015() {
    const auto& lista = registro0001_->Registro0015;
    for (const auto& r : lista) {
        Check(UFValida(r->UF_ST),
              QStringLiteral("(0-0015) CONTRIBUINTE SUBSTITUTO: A UF \"%s\" digitada é inválido!"),
              r->UF_ST);
        // The registration is checked against the state of this same entry, UF_ST, and not against
        // the UF of the 0000 record.
        Check(IEValidaUF(r->IE_ST, r->UF_ST),
              QStringLiteral("(0-0015) CONTRIBUINTE SUBSTITUTO: A Inscrição Estadual \"%s\" "
                             "digitada é inválida!"),
              r->IE_ST);
        Linha(MontaLinha(*this, Layout0015(), *r));
    }
    // Counters grow by the size of the list after the loop instead of line by line. Because they
    // are added to and not assigned, writing the same block twice without LimpaRegistros would
    // count its records twice.
    Registro0015Count += lista.Count();
}

// Written once per call, since 0100 is a single member like 0005. It has no counter of its own and
// only enters QTD_LIN_0 through Linha.
void TBloco_0::WriteRegistro0100() {
    const TRegistro0100& r = registro0001_->Registro0100;
    Check(CPFValido(r.CPF),
          QStringLiteral("(0-0100) CONTADOR: %s, o CPF \"%s\" digitado é inválido!"), r.NOME,
          r.CPF);
    Check(CNPJValido(r.CNPJ),
          QStringLiteral("(0-0100) CONTADOR: %s, o CNPJ \"%s\" digitado é inválido!"), r.NOME,
          r.CNPJ);
    Check(
        tools::sped::CodigoMunicipioValido(r.COD_MUN),
        QStringLiteral("(0-0100) CONTADOR: %s, o código do município \"%s\" digitado é inválido!"),
        r.NOME, r.COD_MUN);
    Check(!r.NOME.isEmpty(),
          QStringLiteral("(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!"));
    Linha(MontaLinha(*this, Layout0100(), r));
}

void TBloco_0::WriteRegistro0150() {
    const auto& lista = registro0001_->Registro0150;
    for (const auto& r : lista) {
        // An empty CNPJ is skipped here and an empty CPF below, so a participant identified by
        // only one of them, or by neither, raises no message about the missing number.
        if (!r->CNPJ.isEmpty()) {
            Check(CNPJValido(r->CNPJ),
                  QStringLiteral("(0-0150) %s-%s, o CNPJ \"%s\" digitado é inválido!"), r->COD_PART,
                  r->NOME, r->CNPJ);
        }
        if (!r->CPF.isEmpty()) {
            Check(CPFValido(r->CPF),
                  QStringLiteral("(0-0150) %s-%s, o CPF \"%s\" digitado é inválido!"), r->COD_PART,
                  r->NOME, r->CPF);
        }
        Check(!r->NOME.isEmpty(),
              QStringLiteral("(0-0150) O nome do participante com CPF/CNPJ %s é obrigatório!"),
              r->CNPJ + r->CPF);
        Check(!r->ENDERECO.isEmpty(),
              QStringLiteral("(0-150) O Endereço do participante \"%s - %s - CPF/CNPJ %s\" é "
                             "obrigatório!"),
              r->COD_PART, r->NOME, r->CNPJ + r->CPF);
        Linha(MontaLinha(*this, Layout0150(), *r));
        // Must follow the line of its participant directly: a 0175 line carries no participant
        // code, so only its position tells whose change it is.
        WriteRegistro0175(*r);
    }
    Registro0150Count += lista.Count();
}

void TBloco_0::WriteRegistro0175(const TRegistro0150& pai) {
    for (const auto& r : pai.Registro0175) {
        // Both ends of the period are allowed. For a period from 01/03 to 31/03, a change on 31/03
        // passes and one on 01/04 is reported.
        Check(r->DT_ALT >= DT_INI() && r->DT_ALT <= DT_FIN(),
              QStringLiteral("(0-0175) ALTERAÇÃO NO CADASTRO DE CLIENTES/FORNECEDORES: A data da "
                             "alteração deve estar no intervalo de: %s a %s!"),
              DataCurta(DT_INI()), DataCurta(DT_FIN()));
        Linha(MontaLinha(*this, Layout0175(), *r));
    }
    // Runs once per participant and adds up: participants with 2, 0 and 1 changes leave the
    // counter at 3.
    Registro0175Count += pai.Registro0175.Count();
}

void TBloco_0::WriteRegistro0190() {
    for (const auto& r : registro0001_->Registro0190) {
        Linha(MontaLinha(*this, LayoutUnidade<TRegistro0190>(), *r));
    }
    Registro0190Count += registro0001_->Registro0190.Count();
}

void TBloco_0::WriteRegistro0200() {
    const auto& lista = registro0001_->Registro0200;
    // Decided once for the whole list, because the period is the same for each item: a start of
    // 01/01/2017 already has the CEST field, 31/12/2016 has not.
    const bool comCest = DT_INI() >= Data(2017, 1, 1);
    // This event and the one after the loop run once per call, even when the list has no items,
    // while the event passed to Linha runs per item line.
    AddLinhaDeEvento(*this, OnBeforeWriteRegistro0200);
    for (const auto& r : lista) {
        if (!r->COD_GEN.isEmpty()) {
            // The result is stored back in the record, so the check, the message and the line all
            // use the same two-digit code, and the caller finds it changed after writing. An empty
            // code is left out, since padding would turn a missing value into a code.
            r->COD_GEN = PreencheZerosEsquerda(r->COD_GEN, 2);
            Check(GeneroValido(r->COD_GEN),
                  QStringLiteral("(0-0200) O código do gênero \"%s\" digitado é inválido! "
                                 "Produto %s %s"),
                  r->COD_GEN, r->COD_BARRA, r->DESCR_ITEM);
        }
        Linha(MontaLinha(*this, Layout0200(comCest), *r), OnWriteRegistro0200);
        // The children follow at once and in code order, because their lines depend on position to
        // show which item they belong to.
        WriteRegistro0205(*r);
        WriteRegistro0206(*r);
        WriteRegistro0210(*r);
        WriteRegistro0220(*r);
        WriteRegistro0221(*r);
    }
    Registro0200Count += lista.Count();
    AddLinhaDeEvento(*this, OnAfterWriteRegistro0200);
}

void TBloco_0::WriteRegistro0205(const TRegistro0200& pai) {
    for (const auto& r : pai.Registro0205) {
        Linha(MontaLinha(*this, Layout0205(), *r));
    }
    Registro0205Count += pai.Registro0205.Count();
}

// Called for each 0200, so the before and after events run once per item, also for items without
// any 0206. With 3 items of which one has fuel data, each of the two events still runs 3 times.
void TBloco_0::WriteRegistro0206(const TRegistro0200& pai) {
    AddLinhaDeEvento(*this, OnBeforeWriteRegistro0206);
    for (const auto& r : pai.Registro0206) {
        Linha(MontaLinha(*this, LayoutCombustivel<TRegistro0206>(), *r), OnWriteRegistro0206);
    }
    Registro0206Count += pai.Registro0206.Count();
    AddLinhaDeEvento(*this, OnAfterWriteRegistro0206);
}

void TBloco_0::WriteRegistro0210(const TRegistro0200& pai) {
    for (const auto& r : pai.Registro0210) {
        Linha(MontaLinha(*this, Layout0210(), *r));
    }
    Registro0210Count += pai.Registro0210.Count();
}

void TBloco_0::WriteRegistro0220(const TRegistro0200& pai) {
    const bool comCodBarra = registro0000_->COD_VER >= vlVersao115;
    for (const auto& r : pai.Registro0220) {
        Linha(MontaLinha(*this, Layout0220(comCodBarra), *r));
    }
    Registro0220Count += pai.Registro0220.Count();
}

void TBloco_0::WriteRegistro0221(const TRegistro0200& pai) {
    // The comparison relies on the enumerators growing with the layout version. In earlier
    // versions the 0221 children stay in the tree, but neither lines nor counter show them.
    if (registro0000_->COD_VER < vlVersao116) {
        return;
    }
    for (const auto& r : pai.Registro0221) {
        Linha(MontaLinha(*this, Layout0221(), *r));
    }
    Registro0221Count += pai.Registro0221.Count();
}

void TBloco_0::WriteRegistro0300() {
    // Nothing of this list, including its 0305 children, is written for periods starting before
    // 01/07/2010; a period starting on that day is included.
    if (DT_INI() < Data(2010, 7, 1)) {
        return;
    }
    for (const auto& r : registro0001_->Registro0300) {
        Linha(MontaLinha(*this, Layout0300(), *r));
        WriteRegistro0305(*r);
    }
    Registro0300Count += registro0001_->Registro0300.Count();
}

void TBloco_0::WriteRegistro0305(const TRegistro0300& pai) {
    const TRegistro0305& r = pai.Registro0305;
    // The 0305 always exists inside its parent, so empty fields are the sign that it was not
    // supplied. Both COD_CCUS and FUNC are needed; a record with only VIDA_UTIL filled in is left
    // out without a message.
    if (r.COD_CCUS.isEmpty() || r.FUNC.isEmpty()) {
        return;
    }
    Linha(MontaLinha(*this, Layout0305(), r));
    Registro0305Count += 1;
}

void TBloco_0::WriteRegistro0400() {
    for (const auto& r : registro0001_->Registro0400) {
        Linha(MontaLinha(*this, LayoutNatureza<TRegistro0400>(), *r));
    }
    Registro0400Count += registro0001_->Registro0400.Count();
}

void TBloco_0::WriteRegistro0450() {
    for (const auto& r : registro0001_->Registro0450) {
        Linha(MontaLinha(*this, LayoutInformacao<TRegistro0450>(), *r));
    }
    Registro0450Count += registro0001_->Registro0450.Count();
}

void TBloco_0::WriteRegistro0460() {
    for (const auto& r : registro0001_->Registro0460) {
        Linha(MontaLinha(*this, Layout0460(), *r));
    }
    Registro0460Count += registro0001_->Registro0460.Count();
}

void TBloco_0::WriteRegistro0500() {
    // The same limit as for 0300. The return comes before the events, so their handlers do not run
    // for earlier periods.
    if (DT_INI() < Data(2010, 7, 1)) {
        return;
    }
    AddLinhaDeEvento(*this, OnBeforeWriteRegistro0500);
    for (const auto& r : registro0001_->Registro0500) {
        // A text search, as the layout's code list is searched.
        Check(!r->COD_NAT_CC.isEmpty() &&
                  QStringLiteral("01,02,03,04,05,09,10,99").contains(r->COD_NAT_CC),
              QStringLiteral("(0-0500) O código da natureza da conta/grupo de contas \"%s\" "
                             "digitado é inválido!"),
              r->COD_NAT_CC);
        Check(r->IND_CTA == QLatin1String("S") || r->IND_CTA == QLatin1String("A"),
              QStringLiteral("(0-0500) O indicador \"%s\" do tipo de conta, deve ser informado  S "
                             "ou A!"),
              r->IND_CTA);
        Linha(MontaLinha(*this, Layout0500(), *r), OnWriteRegistro0500);
    }
    Registro0500Count += registro0001_->Registro0500.Count();
    AddLinhaDeEvento(*this, OnAfterWriteRegistro0500);
}

void TBloco_0::WriteRegistro0600() {
    AddLinhaDeEvento(*this, OnBeforeWriteRegistro0600);
    for (const auto& r : registro0001_->Registro0600) {
        Linha(MontaLinha(*this, LayoutCentroCusto<Campos<TRegistro0600>, TRegistro0600>(), *r),
              OnWriteRegistro0600);
    }
    Registro0600Count += registro0001_->Registro0600.Count();
    AddLinhaDeEvento(*this, OnAfterWriteRegistro0600);
}

void TBloco_0::WriteRegistro0990() {
    AddLinhaDeEvento(*this, OnBeforeWriteRegistro0990);
    // Comes before the line is built so that the total includes the 0990 line itself. A block with
    // only 0000, 0001 and 0990 adds three: one in Linha, one at the end of WriteRegistro0001 and
    // one here. This must be the last writer called, and once per file.
    registro0990_->QTD_LIN_0 += 1;
    AddLinhaDoRegistro(*this, MontaLinha(*this, Layout0990(), *registro0990_), OnWriteRegistro0990);
    AddLinhaDeEvento(*this, OnAfterWriteRegistro0990);
}

// Searches: exact texts, first match.
bool TRegistro0150List::LocalizaRegistro(const QString& Value) const {
    for (const auto& r : *this) {
        // The length of Value alone picks the field: 14 characters are compared with CNPJ, 11 with
        // CPF, and any other length, such as "C001", with COD_PART. The numbers must be passed in
        // the same form as stored, since punctuation changes both the length and the comparison.
        if (Value.size() == 14 ? r->CNPJ == Value
                               : (Value.size() == 11 ? r->CPF == Value : r->COD_PART == Value)) {
            return true;
        }
    }
    return false;
}

bool TRegistro0190List::LocalizaRegistro(const QString& pUNID) const {
    for (const auto& r : *this) {
        if (r->UNID == pUNID) {
            return true;
        }
    }
    return false;
}

// Walks the list on each call, so it always sees the current COD_ITEM values. For repeated
// questions, TBloco_0::Item0200Existe gives the answer from an index.
bool TRegistro0200List::LocalizaRegistro(const QString& pCOD_ITEM) const {
    for (const auto& r : *this) {
        if (r->COD_ITEM == pCOD_ITEM) {
            return true;
        }
    }
    return false;
}

bool TRegistro0206List::LocalizaRegistro(const QString& pCOD_COMB) const {
    for (const auto& r : *this) {
        if (r->COD_COMB == pCOD_COMB) {
            return true;
        }
    }
    return false;
}

bool TRegistro0300List::LocalizaRegistro(const QString& pCOD_IND_BEM) const {
    for (const auto& r : *this) {
        if (r->COD_IND_BEM == pCOD_IND_BEM) {
            return true;
        }
    }
    return false;
}

bool TRegistro0400List::LocalizaRegistro(const QString& pCOD_NAT) const {
    for (const auto& r : *this) {
        if (r->COD_NAT == pCOD_NAT) {
            return true;
        }
    }
    return false;
}

// Reuses the search below by code; its result is empty only when nothing matched, because a found
// position is at least "1".
bool TRegistro0450List::LocalizaRegistro(const QString& pCOD_INF) const {
    return !LocalizaRegistro(pCOD_INF, false).isEmpty();
}

// Returns the position of the first match as text, counted from 1, or an empty text when there is
// none. The flag selects the field: true compares the full TXT, false the code COD_INF. If the
// second and fourth records match, the answer is "2".
QString TRegistro0450List::LocalizaRegistro(const QString& AValue, bool ABuscaTxt) const {
    for (int i = 0; i < Count(); ++i) {
        const TRegistro0450* r = GetItem(i);
        if ((ABuscaTxt ? r->TXT : r->COD_INF) == AValue) {
            return QString::number(i + 1);
        }
    }
    return {};
}

bool TRegistro0460List::LocalizaRegistro(const QString& pCOD_OBS) const {
    return !LocalizaRegistro(pCOD_OBS, false).isEmpty();
}

// The same contract as the search in the 0450 list, with COD_OBS as the code field. The position
// is only meaningful while the list keeps its order.
QString TRegistro0460List::LocalizaRegistro(const QString& AValue, bool ABuscaTxt) const {
    for (int i = 0; i < Count(); ++i) {
        const TRegistro0460* r = GetItem(i);
        if ((ABuscaTxt ? r->TXT : r->COD_OBS) == AValue) {
            return QString::number(i + 1);
        }
    }
    return {};
}

}  // namespace tools::sped::efd
