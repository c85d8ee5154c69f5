/*
 * Supplies what the CT-e adds to the shared distribution query: the address, the request's data
 * and the file name of a delivered item. The shared template, instantiated here, works through
 * these functions; an empty name leaves the item without a file.
 */
#include "transport/cte/library/core/cte_distribuicao.h"

#include "dfe/webservice/core/dfe_comum.h"
#include "platform/fxutil/texto.h"
#include "transport/cte/library/core/conhecimentos.h"
#include "transport/cte/library/core/fx_cte.h"
#include "transport/shared/webservice/core/distribuicao_transporte_impl.h"

// The template's bodies come from the _impl header, so this instantiation lets code that includes
// only the plain header link.
template class transport::webservice::TDistribuicaoTransporte<
    transport::cte::TCTeWebService, transport::cte::TFamiliaDistribuicaoCTe>;

namespace transport::cte {

using dfe::TSchemaDFe;

bool TFamiliaDistribuicaoCTe::Documento(TSchemaDFe s) {
    return s == TSchemaDFe::schprocCTe || s == TSchemaDFe::schprocCTeOS ||
           s == TSchemaDFe::schprocGTVe || s == TSchemaDFe::schprocCTeSimp;
}

void TDistribuicaoDFe::DefinirURL() {
    // An empty element name means no SOAP header, as 4.00 requires.
    FPHeaderElement = ConfiguracoesCTe().Geral().VersaoDF() == TVersaoCTe::ve400
                          ? QString()
                          : QStringLiteral("cteCabecMsg");
    const TFxCTe::TSecaoServico s = componente_->SecaoDistribuicao();
    LocalizarEndereco(s.modelo, s.uf, s.ambiente, LayOutCTeToServico(PLayout), s.versao);
}

void TDistribuicaoDFe::DefinirDadosMsg() {
    DefinirPedido(chCTe, true, cUFAutor);
}

QString TFamiliaDistribuicaoCTe::NomeDoItem(const dfe::TdocZipCollectionItem& item) {
    if (Documento(item.schema)) {
        // A malformed key gives no name.
        const QString chave = platform::fxutil::SomenteLetrasENumeros(item.resDFe.chDFe);
        return dfe::ChaveAcessoBemFormada(chave) ? chave + QStringLiteral("-cte.xml") : QString();
    }
    if (item.schema == TSchemaDFe::schprocEventoCTe) {
        // The event Id: type (6), key (44) and sequence (3 from 4.00 on, 2 before).
        const QString id =
            platform::fxutil::SomenteLetrasENumeros(dfe::DesdePrimeirosDigitos(item.procEvento.Id));
        // The Id becomes a file name, so each piece must be digits: 6 + 44 + 3 = 53, or 52 with a
        // two-digit sequence.
        const bool forma = (id.size() == 53 || id.size() == 52) &&
                           platform::fxutil::ApenasDigitos(id.left(6)) &&
                           dfe::ChaveAcessoBemFormada(id.mid(6, 44)) &&
                           platform::fxutil::ApenasDigitos(id.mid(50));
        return forma ? id + QStringLiteral("-procEventoCTe.xml") : QString();
    }
    return QString();
}

}  // namespace transport::cte
