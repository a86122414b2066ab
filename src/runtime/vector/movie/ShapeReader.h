#pragma once

#include "runtime/vector/movie/EdgeSet.h"
#include "runtime/vector/movie/StyleReader.h"

namespace korvel {

/// Makes a drawing of the body of one shape tag of version 1 to 4, from behind its id.
class ShapeReader {
public:
    ShapeReader(MovieStream& tag, int version, MoviePictures& pictures)
        : _tag(tag),
          _version(version),
          _styles(tag, version, pictures)
    {
    }

    /// Fails the stream when the shape is damaged.
    Drawing read() &&;

private:
    /// A list of styles with the edges that use each. Styles count from 1; 0 and numbers beyond the list are none.
    template <typename Style>
    struct StyleList {
        std::vector<Style> styles;
        std::vector<EdgeSet> edges;
        int indexBits = 0;

        void reset(std::vector<Style> list)
        {
            styles = std::move(list);
            edges.assign(styles.size(), {});
        }

        void add(quint32 number, const Edge& edge)
        {
            if (number > 0 && number <= edges.size())
                edges[number - 1].add(edge);
        }
    };

    void readStyles();
    bool readRecord();
    void readChanges(quint32 changes);
    Edge readEdge();
    QPointF readVector(int size);
    void add(const Edge& edge);
    void finishLayer();

    MovieStream& _tag;
    int _version;
    StyleReader _styles;
    Drawing _drawing;
    Qt::FillRule _fillRule = Qt::OddEvenFill;
    StyleList<FillStyle> _fills;
    StyleList<LineStyle> _lines;
    quint32 _leftFill = 0;
    quint32 _rightFill = 0;
    quint32 _line = 0;
    QPointF _pen;
};

} // namespace korvel
