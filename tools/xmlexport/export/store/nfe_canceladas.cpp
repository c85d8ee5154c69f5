#include "tools/xmlexport/export/store/nfe_canceladas.h"

#include "dfe/nfe/core/fx_nfe.h"
#include "platform/base/date_time.h"
#include "platform/db/memory_table.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/checks/core/manifesto_xml.h"
#include "tools/xmlexport/checks/core/modelo_xml.h"
#include "tools/xmlexport/export/core/nomes_arquivo.h"
#include "tools/xmlexport/road/core/log_tela.h"

namespace tools::xmlexport {

using platform::db::FieldType;
using platform::db::MemoryField;
using platform::db::MemoryTable;

namespace {

MemoryField Campo(const char* nome, FieldType tipo, int tamanho = 0) {
    MemoryField f;
    f.name = QString::fromLatin1(nome);
    f.type = tipo;
    f.size = tamanho;
    return f;
}

}  // namespace

std::unique_ptr<MemoryTable> CriarTabelaNFeCanceladas() {
    auto tabela = std::make_unique<MemoryTable>();
    tabela->AddField(Campo("NUMERONOTA", FieldType::Integer));
    tabela->AddField(Campo("SERIE", FieldType::Integer));
    tabela->AddField(Campo("DTEMISSAO", FieldType::Date));
    tabela->AddField(Campo("VALORTOTAL", FieldType::Numeric));
    tabela->AddField(Campo("CHAVE", FieldType::VarChar, 50));
    tabela->Open();
    return tabela;
}

void GerarXMLNFeCancelada(const std::vector<TCancelamentoNFe>& linhas, const QString& pasta,
                          TManifestoXML& manifesto, MemoryTable& relatorio, TLogTela& log) {
    dfe::nfe::TFxNFe nfe;
    const int total = int(linhas.size());
    int posicao = 0;
    for (const TCancelamentoNFe& l : linhas) {
        log.AvancarProgresso(QStringLiteral("Gerando XML de Cancelamentos NF-e"), total, ++posicao);
        const QString xml = QString::fromUtf8(l.XMLNota);
        if (!ConferirModeloXML(xml, l.Chave, 55)) {
            continue;
        }
        manifesto.Gravar(CaminhoNaPasta(pasta, NomeArquivoNFe(l.Chave)), xml);
        nfe.NotasFiscais().Clear();
        bool carregada = false;
        try {
            nfe.NotasFiscais().LoadFromString(xml.trimmed(), false);
            carregada = nfe.NotasFiscais().Count() == 1;
        } catch (const std::exception&) {
            carregada = false;
        }
        if (carregada) {
            const dfe::nfe::TNFe& nota = nfe.NotasFiscais().Items(0).NFe();
            relatorio.Append({nota.Ide.nNF, nota.Ide.serie,
                              platform::base::TDateTimeToDateTime(nota.Ide.dEmi).date(),
                              QVariant::fromValue(nota.Total.ICMSTot.vNF), nota.infNFe.ID});
        }
        // The event goes into the archive whether or not the note loaded.
        manifesto.Gravar(CaminhoNaPasta(pasta, NomeArquivoCancelamentoNFe(l.Chave)),
                         QString::fromUtf8(l.XMLEvento));
        if (!carregada) {
            throw EExportadorXML(QStringLiteral("XML sem uma nota valida para exportacao: ") +
                                 l.Chave);
        }
    }
    log.AvancarProgresso(QStringLiteral("Gerando XML de Cancelamentos NF-e"), total, 0);
}

}  // namespace tools::xmlexport
