#pragma once

#include "platform/base/erro.h"
#include "products/inventory/core/inventario.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace products {

// One collector line whose code matched no product.
struct TPendenciaColetor {
    QString Arquivo;  // file name without folder
    QString Referencia;
    int Linha = 0;
    double Quantidade = 0;
};

// The line counters of one reading.
struct TResumoImportacaoInventario {
    int FPreparadas = 0;
    int FPendentes = 0;
    int FRejeitadas = 0;
    // EInvalidOpException "Não há linha pendente para resolver." without a pending line.
    void ResolverPendente();
    int Total() const { return FPreparadas + FPendentes + FRejeitadas; }
    int Sucessos(bool Gravado) const { return Gravado ? FPreparadas : 0; }
    int Avisos(bool Gravado) const { return Gravado ? FPendentes : FPendentes + FPreparadas; }
};

// One record of a collector or point-of-sale file.
struct TRegistroColetor {
    int Produto = 0;
    double Quantidade = 0;
    int Lote = 1;
    int Operador = 1;
    QDate Data;
};

// The failure of a reading, as the message service shows it.
struct TFalhaLeituraInventario {
    QString Codigo;    // "INVENTARIO.LER"
    QString Detalhes;  // the file's full path and the error
};

class ELeituraInventario : public platform::base::EErro {
public:
    using EErro::EErro;
};

// The quantity rule of the collector files: without "," every "." is the decimal mark,
// with "," every "." is a thousands mark; a text that does not convert gives 0.
double LerQuantidadeColetor(const QString& Texto);

// Splits a line on ";" with '"' quoting, blanks (every character up to " ", NUL included) also
// separating fields and a ";" at the end giving an extra empty field. Linear in the line.
QStringList DividirLinhaColetor(const QString& Linha);

// The largest collector or point-of-sale file read, and the most lines of one collector file:
// a larger file is refused naming it, so that a reading stays bounded in time and memory.
inline constexpr qint64 kTamanhoMaximoArquivoColetor = 16 * 1024 * 1024;
inline constexpr int kLinhasMaximasArquivoColetor = 200000;

// True when the bytes look like UTF-16 text without a byte-order mark: most 2-byte units of
// the start of the file hold one zero byte and one non-zero byte on the same side.
bool PareceUtf16SemMarca(const QByteArray& Bytes);

// The lines of a text file: encoding from the byte-order mark (UTF-8, UTF-16), Windows-1252
// without one; CR LF, LF or CR as line ends. UTF-16 without a mark: ELeituraInventario.
QStringList LerLinhasTexto(const QByteArray& Bytes);

// The records of a point-of-sale count file in the XML form of the client-dataset storage
// (DATAPACKET, fields by name). Any other form, or a field missing: ELeituraInventario.
QVector<TRegistroColetor> LerArquivoPDV(const QByteArray& Bytes);

// Reads the collector or point-of-sale files of a folder and consolidates their counts per
// product; codes that match no product become pending lines that the user resolves before
// anything is written.
class TImportacaoColetor {
public:
    // Localizar answers the product of a code (0: none or ambiguous).
    using TLocalizar = std::function<int(const QString& Codigo)>;
    // A wait step (step, message, total, position); false: the user cancelled.
    using TEtapa =
        std::function<bool(const QString& Etapa, const QString& Mensagem, int Total, int Posicao)>;

    explicit TImportacaoColetor(TLocalizar Localizar) : FLocalizar(std::move(Localizar)) {}
    void DefinirEtapa(TEtapa Etapa) { FEtapa = std::move(Etapa); }

    // False when cancelled.
    bool LerArquivoColetor(const QString& Caminho);
    // Reads every "*.TXT" (Texto) or "PDV*.INV" file of the folder (names without regard to
    // case, sub-folders skipped). False when nothing was read, cancelled or failed: Falha()
    // then tells a failure from the rest. Throws nothing.
    bool LerArquivosInventario(bool Texto, const QString& Pasta);

    void ResolverPendencia(int Indice, int Produto);
    void SomarContagem(int Produto, double Quantidade);
    void Limpar();

    const QVector<TPendenciaColetor>& Pendencias() const { return FPendencias; }
    const QStringList& Rejeitadas() const { return FCodigosNaoCadastrados; }
    const TResumoImportacaoInventario& Resumo() const { return FResumo; }
    const TFalhaLeituraInventario& Falha() const { return FFalha; }
    bool Cancelada() const { return FLeituraCancelada; }
    // The consolidated counts in ascending product code.
    QVector<TContagemInventario> Contagens() const;
    // The pending panel's lines.
    QStringList LinhasPendencias() const;
    // The summary text, written or not.
    QString TextoResumo(bool Gravado) const;

    // The texts the window shows.
    static QString MensagemNenhumArquivo();
    static QString MensagemSemPasta();

private:
    bool Etapa(const QString& etapa, const QString& mensagem, int total, int posicao);
    void Consolidar(const TRegistroColetor& r);

    TLocalizar FLocalizar;
    TEtapa FEtapa;
    QVector<TRegistroColetor> FTemp;
    QMap<int, TRegistroColetor> FDados;
    QVector<TPendenciaColetor> FPendencias;
    QStringList FCodigosNaoCadastrados;
    TResumoImportacaoInventario FResumo;
    TFalhaLeituraInventario FFalha;
    bool FLeituraCancelada = false;
};

}  // namespace products
