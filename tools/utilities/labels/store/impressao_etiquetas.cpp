/*
 * Turns the label list into output in two ways. The raw way opens the port, fills a text template
 * with each product's values and sends it once per row of labels. The report way takes two calls
 * in order: PrepararEtiquetasRelatorio copies the list into tmpEtiqueta, then
 * PrepararLeiauteEtiquetas lays out pages from that table without going back to the list. A guard
 * object keeps the display frozen while either way reads the list.
 */
#include "tools/utilities/labels/store/impressao_etiquetas.h"

#include "platform/report/report_engine.h"
#include "tools/utilities/labels/core/erro_impressao.h"
#include "tools/utilities/labels/core/leiaute_etiqueta.h"
#include "tools/utilities/labels/core/modelo_etiqueta.h"

namespace tools::labels {

using platform::base::Currency;

namespace {

// Unfreezes the display on every way out.
class TCongelamento {
public:
    explicit TCongelamento(const TCongelarLista& congelar) : FCongelar(congelar) {
        // An empty function is allowed and means there is no display to freeze; calling it
        // unchecked would throw.
        if (FCongelar) {
            FCongelar(true);
        }
    }
    ~TCongelamento() {
        if (FCongelar) {
            FCongelar(false);
        }
    }
    TCongelamento(const TCongelamento&) = delete;
    TCongelamento& operator=(const TCongelamento&) = delete;

private:
    // Held by reference, so the function must outlive the guard. Both users pass their own
    // parameter, which does.
    const TCongelarLista& FCongelar;
};

}  // namespace

void ImprimirEtiquetasTexto(TBD& bd, IImpressora& impressora, const QString& pasta,
                            const QString& porta, const QString& modelo,
                            const TCongelarLista& congelar) {
    const TEmpresaEtiqueta empresa = bd.ConsultarEmpresa();
    TDadosEtiqueta dados;
    dados.Empresa = empresa.NomeFantasia;
    // The company values are the same on every label, so they are set once here and only the
    // product fields change in the loop.
    dados.Cnpj = MascararCNPJ(empresa.CnpjCpf);
    impressora.Abrir(porta);
    try {
        // Built after Abrir, so a port that does not open never freezes the display. Being inside
        // the try, it is destroyed before the handler runs, so the display is already unfrozen
        // when Cancelar is called.
        TCongelamento congelamento(congelar);
        const int porLinha = EtiquetasPorLinha(pasta, modelo);
        const platform::db::MemoryTable& lista = bd.Etiqueta();
        const int codigo = lista.FieldIndex(QStringLiteral("Codigo"));
        const int descricao = lista.FieldIndex(QStringLiteral("Descricao"));
        const int unidade = lista.FieldIndex(QStringLiteral("Unidade"));
        const int valor = lista.FieldIndex(QStringLiteral("ValorVenda"));
        const int quantidade = lista.FieldIndex(QStringLiteral("Quantidade"));
        for (int i = 0; i < lista.RecordCount(); ++i) {
            dados.Codigo = lista.ValueAt(i, codigo).toInt();
            dados.Descricao = lista.ValueAt(i, descricao).toString();
            dados.Unidade = lista.ValueAt(i, unidade).toString();
            const QVariant preco = lista.ValueAt(i, valor);
            // A product without a price gets a default Currency instead of a conversion from null.
            dados.Valor = preco.isNull() ? Currency() : preco.value<Currency>();
            // Rounds up to whole rows: 4 labels at 3 per row need 2 rows, and 1 label still needs
            // 1.
            const int linhas = CalcularLinhas(lista.ValueAt(i, quantidade).toInt(), porLinha);
            for (int l = 0; l < linhas; ++l) {
                impressora.Enviar(PreencherModeloEtiqueta(CarregarModeloEtiqueta(pasta, modelo),
                                                          dados, porLinha));
            }
        }
        // Kept inside the try so that an error while closing also goes through Cancelar.
        impressora.Fechar();
    } catch (...) {
        impressora.Cancelar();
        throw;
    }
}

void PrepararEtiquetasRelatorio(TBD& bd, const TCongelarLista& congelar) {
    TCongelamento congelamento(congelar);
    platform::db::MemoryTable& tmp = bd.tmpEtiqueta();
    // Closing and reopening drops the rows of an earlier call; otherwise a second preparation
    // would add its labels to the first.
    tmp.Close();
    tmp.Open();
    const platform::db::MemoryTable& lista = bd.Etiqueta();
    // The values are appended as a bare list without names, so this order has to agree with the
    // columns of tmpEtiqueta.
    const QStringList campos = {QStringLiteral("Codigo"), QStringLiteral("Descricao"),
                                QStringLiteral("Unidade"), QStringLiteral("ValorVenda"),
                                QStringLiteral("Referencia")};
    QVector<int> indices;
    for (const QString& c : campos) {
        indices << lista.FieldIndex(c);
    }
    const int quantidade = lista.FieldIndex(QStringLiteral("Quantidade"));
    for (int i = 0; i < lista.RecordCount(); ++i) {
        QVariantList linha;
        for (int c : indices) {
            linha << lista.ValueAt(i, c);
        }
        // A quantity of 4 appends the same row four times; zero or less appends nothing.
        for (int q = lista.ValueAt(i, quantidade).toInt(); q > 0; --q) {
            tmp.Append(linha);
        }
    }
}

platform::report::PreparedReport PrepararLeiauteEtiquetas(TBD& bd, const QString& arquivo) {
    const TLeiauteEtiqueta leiaute = LerLeiauteEtiqueta(arquivo);
    const TEmpresaEtiqueta e = bd.ConsultarEmpresa();
    const QHash<QString, QVariant> empresa = {
        {QStringLiteral("EMP_NOMEFANTASIA"), e.NomeFantasia},
        {QStringLiteral("EMP_CNPJCPF"), e.CnpjCpf},
        {QStringLiteral("EMP_FONE"), e.TextoFone()},
        {QStringLiteral("calcTelefone"), e.calcTelefone},
    };
    const platform::db::MemoryTable& tmp = bd.tmpEtiqueta();
    QVector<int> indices;
    // Each label is passed on as an unnamed list, so its values follow kCamposDBEtiqueta and not
    // the table's own column order.
    for (const QString& campo : kCamposDBEtiqueta) {
        indices << tmp.FieldIndex(campo);
    }
    QVector<QVariantList> etiquetas;
    etiquetas.reserve(tmp.RecordCount());
    for (int i = 0; i < tmp.RecordCount(); ++i) {
        QVariantList linha;
        for (int c : indices) {
            linha << tmp.ValueAt(i, c);
        }
        etiquetas << linha;
    }
    try {
        return platform::report::PrepareReport(leiaute.Definicao,
                                               DadosLeiauteEtiqueta(leiaute, etiquetas, empresa));
    } catch (const platform::report::ReportError& erro) {
        // Gives callers the module's own error type. Errors from LerLeiauteEtiqueta arise outside
        // this try and pass through unchanged.
        throw EImpressoraErro(QString::fromUtf8(erro.what()));
    }
}

}  // namespace tools::labels
