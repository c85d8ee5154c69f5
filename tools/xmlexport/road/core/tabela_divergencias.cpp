/*
 * Builds the in-memory table behind the divergence grid: it adds the columns, gives the money
 * columns their display format and opens the table for the caller, who owns it.
 */
#include "tools/xmlexport/road/core/tabela_divergencias.h"

#include "platform/db/memory_table.h"

namespace tools::xmlexport {

using platform::db::FieldType;
using platform::db::MakeField;

std::unique_ptr<platform::db::MemoryTable> CriarTabelaDivergencias() {
    auto t = std::make_unique<platform::db::MemoryTable>();
    t->AddField(MakeField("CUF_IDCPFISCAL", FieldType::BigInt));
    t->AddField(MakeField("DFE_CHAVE", FieldType::VarChar, 44, "Ch. XML"));
    t->AddField(MakeField("DFE_XML", FieldType::TextBlob));
    // The 0 only fills the size position so that the caption can follow.
    t->AddField(MakeField("DFE_NUMERO", FieldType::Integer, 0, "Dfe. Num."));
    t->AddField(MakeField("DFE_SERIE", FieldType::Integer, 0, "Ser."));
    t->AddField(MakeField("DFE_VALOR", FieldType::Numeric, 0, "Vlr. Tot. Reg. R$"));
    t->AddField(MakeField("XML_VALOR", FieldType::Numeric, 0, "Vlr. Tot. XML $"));
    t->AddField(MakeField("DFE_PAGTO", FieldType::Numeric, 0, "Vlr. Tot. Pag. Reg. $"));
    t->AddField(MakeField("XML_PAGTO", FieldType::Numeric, 0, "Vlr. Tot. Pag. XML $"));
    t->AddField(MakeField("DFE_DESCONTO", FieldType::Numeric, 0, "Vlr. Desconto $"));
    t->AddField(MakeField("ALTERADO", FieldType::VarChar, 1));
    // Fields are looked up by name, so they must have been added above. A new money column needs
    // its name here too, or it gets no format.
    for (const char* campo : {"DFE_VALOR", "DFE_PAGTO", "DFE_DESCONTO", "XML_PAGTO", "XML_VALOR"}) {
        t->FieldDefRef(QString::fromLatin1(campo)).displayFormat = QStringLiteral(",#0.00");
    }
    // Opened here so that the caller can use the rows at once, and after the last field is
    // defined.
    t->Open();
    return t;
}

}  // namespace tools::xmlexport
