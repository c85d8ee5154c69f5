/*
 * Judges a document by the model written in its own XML, and by the key and the expected model
 * where these apply, returning false after one log entry when they disagree.
 */
#include "tools/xmlexport/checks/core/modelo_xml.h"

#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/fiscalxml/core/xml_fiscal.h"

namespace tools::xmlexport {

bool ConferirModeloXML(const QString& xml, const QString& chave, int modeloEsperado) {
    const auto documento = CarregarXML(xml);
    _xmlNode* infNFe = LocalizarElementoFiscal(documento->Raiz(), "infNFe");
    if (!infNFe) {
        throw EExportadorXML(QStringLiteral("XML sem infNFe para verificar modelo: ") + chave);
    }
    bool ok = false;
    int modelo = TextoFilhoFiscal(FilhoFiscal(infNFe, "ide"), "mod").toInt(&ok);
    // Text that is not a number counts as model 0, so the document is refused and logged with
    // modelo XML=0.
    if (!ok) {
        modelo = 0;
    }
    // mid counts from zero: 35250111222333000181650010000000011123456782 gives 65. A key of
    // another length skips this comparison.
    const bool fiscal = (modelo == 55 || modelo == 65) &&
                        (modeloEsperado == 0 || modeloEsperado == modelo) &&
                        (chave.size() != 44 || chave.mid(20, 2) == QString::number(modelo));
    if (!fiscal) {
        RegistrarLog(QStringLiteral("DOCUMENTO_NAO_FISCAL"),
                     QStringLiteral("Chave ") + chave + QStringLiteral("; modelo XML=") +
                         QString::number(modelo) + QStringLiteral("; modelo esperado=") +
                         QString::number(modeloEsperado) +
                         QStringLiteral("; documento ignorado, sem exportacao."));
    }
    return fiscal;
}

}  // namespace tools::xmlexport
